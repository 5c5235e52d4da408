// Any meaning text: its view text breaks lines only with CR LF and loses no
// other byte, every styled range lies inside the view text where the styling
// rules put it, and document positions count each line break once.
#include "core/meaning_style.h"
#include "require.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using tamsel::StyleColour;
using tamsel::StyledRange;

using tamsel::fuzz::Require;

std::string WithoutBreaks(std::string_view text)
{
    std::string kept;
    // Dropping CR and LF alike lets texts with different break styles compare equal when their
    // other bytes agree.
    std::ranges::copy_if(text, std::back_inserter(kept), [](char c) { return c != '\r' && c != '\n'; });
    return kept;
}

void CheckViewText(std::string_view meaning, std::string_view view)
{
    for (std::size_t i = 0; i < view.size(); ++i) {
        // With the test for '\n' below, this rejects a lone CR or a lone LF: "a\r\nb" passes,
        // "a\nb" fails at index 1.
        if (view[i] == '\r')
            Require(i + 1 < view.size() && view[i + 1] == '\n');
        if (view[i] == '\n')
            Require(i > 0 && view[i - 1] == '\r');
    }
    Require(WithoutBreaks(view) == WithoutBreaks(meaning));
    // Converting a converted text again must change nothing.
    Require(tamsel::MeaningViewText(view) == view);
}

void CheckBracketRange(std::string_view view, const StyledRange& range)
{
    Require(range.Bold && view[range.Start] == '[' &&
            range.Length == std::min<std::size_t>(3, view.size() - range.Start));
    const std::string_view selected = view.substr(range.Start, range.Length);
    if (selected == "[B]")
        Require(range.Colour == StyleColour::Blue);
    else if (selected == "[G]")
        Require(range.Colour == StyleColour::Red);
    else
        Require(!range.Colour);
}

void CheckStyle(std::string_view view)
{
    const auto ranges = tamsel::MeaningStyle(view);
    const std::size_t firstBlank = view.find(' ');
    const bool hasBlank = firstBlank != std::string_view::npos;
    // One range for each '[' and one for the opening words: "ab [B]" gives 2.
    Require(ranges.size() == static_cast<std::size_t>(std::ranges::count(view, '[')) + (hasBlank ? 1 : 0));
    std::size_t next = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const StyledRange& range = ranges[i];
        Require(range.Length > 0 && range.Start + range.Length <= view.size());
        if (i == 0 && hasBlank) {
            // The opening range includes the blank itself, so "ab [B]" starts with {0, 3}. `next`
            // stays 0 afterwards, as a bracket may lie inside this range, as in "[B] x".
            Require(range == StyledRange{0, firstBlank + 1, true, std::nullopt});
            continue;
        }
        Require(range.Start >= next);
        CheckBracketRange(view, range);
        // One past the start, not the end, because bracket ranges may overlap: "[[B]" has them at
        // 0 and 1. Rising starts and the count above together give each '[' exactly one range.
        next = range.Start + 1;
    }
}

// Positions sampled across the text; the view's line breaks are CR LF pairs.
void CheckDocumentPositions(std::string_view view)
{
    // At least 1, or a text under 64 bytes would never advance the loop.
    const std::size_t step = std::max<std::size_t>(1, view.size() / 64);
    std::size_t previous = 0;
    for (std::size_t position = 0; position <= view.size(); position += step) {
        const std::size_t document = tamsel::DocumentPosition(view, position);
        // Between CR and LF the pair is not yet counted: in "a\r\nb" positions 2 and 3 both give
        // 2, so equal neighbours are allowed.
        const auto pairsBefore = static_cast<std::size_t>(std::ranges::count(view.substr(0, position), '\n'));
        Require(document == position - pairsBefore && document >= previous);
        previous = document;
    }
    const auto lineBreaks = static_cast<std::size_t>(std::ranges::count(view, '\n'));
    // The sampling step can jump over the end, so it is tested separately.
    Require(tamsel::DocumentPosition(view, view.size()) == view.size() - lineBreaks);
}

// A short pattern taken from the text itself, so that it does occur.
void CheckPositionsOf(std::string_view view)
{
    const std::string_view pattern = view.substr(view.size() / 2, 2);
    const auto positions = tamsel::PositionsOf(pattern, view);
    std::size_t expected = 0;
    // Overlapping matches count: "aa" occurs 3 times in "aaaa". An empty text gives an empty
    // pattern, for which no positions are expected.
    for (std::size_t i = 0; !pattern.empty() && i + pattern.size() <= view.size(); ++i)
        expected += view.substr(i, pattern.size()) == pattern ? 1 : 0;
    Require(positions.size() == expected && std::ranges::is_sorted(positions));
    for (std::size_t position : positions)
        Require(position >= 1 && view.substr(position - 1, pattern.size()) == pattern);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view meaning(reinterpret_cast<const char*>(data), size);
    const std::string view = tamsel::MeaningViewText(meaning);
    // Runs first: the position check counts only '\n', which stands for a whole pair only once
    // this has passed.
    CheckViewText(meaning, view);
    CheckStyle(view);
    CheckDocumentPositions(view);
    CheckPositionsOf(view);
    return 0;
}
