#pragma once

#include <cstddef>
#include <string_view>

namespace tamsel {

// Where `text` first occurs in `texts` at or after `from`, or npos: what
// std::string_view::find answers, found faster. A search reads the whole
// dictionary this way, so this sets its speed. Texts of a few bytes are
// looked for eight places at a time; long ones with FindLongText.
std::size_t FindText(std::string_view texts, std::string_view text, std::size_t from);

// The same answer, testing the text's first and last bytes at eight places
// of `texts` at once. Any text; best for short ones.
std::size_t FindTextByWords(std::string_view texts, std::string_view text, std::size_t from);

// The same answer for a text of kLongTextBytes or more: where the C library
// has memmem, which skips ahead by up to the text's length, through it
// (text_scan_posix.cpp); elsewhere through FindTextByWords.
constexpr std::size_t kLongTextBytes = 16;
std::size_t FindLongText(std::string_view texts, std::string_view text, std::size_t from);

} // namespace tamsel
