#pragma once

#include <string>
#include <string_view>

namespace tamsel {

// The program's 8-bit texts are Windows-1252: bytes 0x80-0x9F carry the
// typographic characters, the rest equal their Unicode code points. The five
// bytes the code page leaves unassigned map to themselves.
char16_t Windows1252ToUnicode(unsigned char byte) noexcept;

std::u16string Windows1252ToUtf16(std::string_view text);

// Whether every character has a place in the code page.
bool FitsWindows1252(std::u16string_view text) noexcept;

// The reverse; characters the code page cannot hold become "?".
std::string Utf16ToWindows1252(std::u16string_view text);

} // namespace tamsel
