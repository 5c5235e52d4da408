#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

// 1-based positions of every occurrence of `pattern` in `text`, overlapping
// ones included, ascending; empty when it does not occur.
std::vector<std::size_t> PositionsOf(std::string_view pattern, std::string_view text);

enum class StyleColour { Blue, Red };

// One styled range of a meaning view's text: made bold, and coloured when a
// colour is given (otherwise it keeps the colour it has).
struct StyledRange {
    std::size_t Start; // 0-based, in the view's text
    std::size_t Length;
    bool Bold;
    std::optional<StyleColour> Colour;

    bool operator==(const StyledRange&) const = default;
};

// The text a meaning view reads back once the meaning is set: every line
// break (CR, LF or CR LF) becomes CR LF.
std::string MeaningViewText(std::string_view meaning);

// The styling of a meaning view's text, to be applied in order over the
// plain default text: the first word up to and including the first blank
// bold, and from each "[" three characters bold, "[B]" blue, "[G]" red.
std::vector<StyledRange> MeaningStyle(std::string_view viewText);

// A position of the view's text (a line break counts two) as a position in
// a document that counts each line break once.
std::size_t DocumentPosition(std::string_view viewText, std::size_t viewPosition);

} // namespace tamsel
