/*
 * Converts between UTF-16 and Windows-1252 one unit at a time. One table serves both directions:
 * decoding indexes it by byte, encoding searches it by value.
 */
#include "core/windows1252.h"

#include <array>

namespace tamsel {
namespace {

constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ToWindows1252(char16_t character) noexcept
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    // U+20AC at index 0 becomes byte 0x80. U+0081 is found at index 1 and keeps its value, while
    // U+0080 is absent and ends as "?".
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == character)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

char16_t Windows1252ToUnicode(unsigned char byte) noexcept
{
    return (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte;
}

std::u16string Windows1252ToUtf16(std::string_view text)
{
    std::u16string converted;
    converted.reserve(text.size());
    for (char c : text)
        converted += Windows1252ToUnicode(static_cast<unsigned char>(c));
    return converted;
}

bool FitsWindows1252(std::u16string_view text) noexcept
{
    for (char16_t c : text) {
        // A real question mark encodes to itself, so only a "?" made from another character means
        // a failure.
        if (c != u'?' && ToWindows1252(c) == '?')
            return false;
    }
    return true;
}

std::string Utf16ToWindows1252(std::u16string_view text)
{
    std::string converted;
    converted.reserve(text.size());
    for (char16_t c : text)
        converted += ToWindows1252(c);
    return converted;
}

} // namespace tamsel
