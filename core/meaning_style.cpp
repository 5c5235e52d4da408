/*
 * Prepares a meaning for a rich-text view: it normalises line breaks, works out which ranges to
 * style and maps view positions to document positions. Style ranges are offsets into the
 * normalised text, so MeaningViewText has to come before MeaningStyle.
 */
#include "core/meaning_style.h"

#include <algorithm>

namespace tamsel {

std::vector<std::size_t> PositionsOf(std::string_view pattern, std::string_view text)
{
    std::vector<std::size_t> positions;
    // An empty pattern would otherwise match at every index.
    if (pattern.empty())
        return positions;
    std::size_t n = 0;
    // found + 1 is both the 1-based result and the next 0-based start, which lets matches overlap:
    // "aa" in "aaa" gives 1 and 2.
    for (std::size_t found; (found = text.find(pattern, n)) != std::string_view::npos; n = found + 1)
        positions.push_back(found + 1);
    return positions;
}

std::string MeaningViewText(std::string_view meaning)
{
    std::string view;
    view.reserve(meaning.size() + 2);
    for (std::size_t i = 0; i < meaning.size(); ++i) {
        if (meaning[i] == '\r' || meaning[i] == '\n') {
            view += "\r\n";
            // Skips the LF of a CR LF pair, which would otherwise add a second break.
            if (meaning[i] == '\r' && i + 1 < meaning.size() && meaning[i + 1] == '\n')
                ++i;
        } else {
            view += meaning[i];
        }
    }
    return view;
}

std::vector<StyledRange> MeaningStyle(std::string_view viewText)
{
    std::vector<StyledRange> ranges;
    const std::size_t firstBlank = viewText.find(' ');
    if (firstBlank != std::string_view::npos)
        ranges.push_back({0, firstBlank + 1, true, std::nullopt});
    for (std::size_t position : PositionsOf("[", viewText)) {
        const std::size_t start = position - 1;
        // substr stops at the end of the text, so a "[" in last place gives a range of length 1.
        const std::string_view selected = viewText.substr(start, 3);
        std::optional<StyleColour> colour;
        if (selected == "[B]")
            colour = StyleColour::Blue;
        else if (selected == "[G]")
            colour = StyleColour::Red;
        ranges.push_back({start, selected.size(), true, colour});
    }
    return ranges;
}

std::size_t DocumentPosition(std::string_view viewText, std::size_t viewPosition)
{
    const std::string_view before = viewText.substr(0, viewPosition);
    std::size_t pairs = 0;
    // Counts the pairs that lie wholly before the position: in "a\r\nb" the "b" is at 3 in the
    // view and 2 in the document.
    for (std::size_t i = 0; i + 1 < before.size(); ++i) {
        if (before[i] == '\r' && before[i + 1] == '\n')
            ++pairs;
    }
    return viewPosition - pairs;
}

} // namespace tamsel
