#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tamsel::cli {

// The parts of a message joined into one text.
std::string Concat(std::initializer_list<std::string_view> parts);

// The text in double quotes, for a message: "text".
std::string Quoted(std::string_view text);

// The text with each control character written as \xNN per byte, in
// lower-case hex (ESC as \x1b, U+009B as \xc2\x9b): the bytes 0 to 31 and
// 127, the UTF-8 forms of U+0080 to U+009F, and the bytes 0x80 to 0x9F that
// are no part of a UTF-8 character. Every other byte stays as it is, so
// UTF-8 and Windows-1252 letters show as they are.
std::string EscapeControlBytes(std::string_view text);

} // namespace tamsel::cli
