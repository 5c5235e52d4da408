#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tamsel::cli {

// The parts of a message joined into one text.
std::string Concat(std::initializer_list<std::string_view> parts);

// The text in double quotes, for a message: "text".
std::string Quoted(std::string_view text);

// The text with each control byte (0 to 31, and 127) written as \xNN in
// lower-case hex, ESC as \x1b; every other byte stays as it is.
std::string EscapeControlBytes(std::string_view text);

} // namespace tamsel::cli
