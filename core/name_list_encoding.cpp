/*
 * Decides text by text whether the bytes are UTF-8 or Windows-1252, then converts them to UTF-16,
 * Windows-1252 or UTF-8. The three conversions each ask IsUtf8BeyondAscii first, and
 * SequenceLength does the byte checks for both that choice and the decoding. Utf8ToUtf16 relies on
 * the check having passed, so any new caller must make it first. Nothing is kept between calls.
 */
#include "core/name_list_encoding.h"

#include "core/windows1252.h"

#include <cstdint>

namespace tamsel {
namespace {

// The length of the UTF-8 sequence that starts at `text[at]`, or 0 when it
// is not a valid one (overlong forms, surrogates and code points past
// U+10FFFF are not).
std::size_t SequenceLength(std::string_view text, std::size_t at) noexcept
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // These bounds are for the second byte only; later ones may be anything from 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so two-byte leads start at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // 0xE0 with a second byte below 0xA0 would be overlong; 0xED with one above 0x9F would be
        // a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so that a sequence cut off by the end of the text is never read
    // past it.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = at + 2; i < at + length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

void AppendUtf16(std::u16string& out, std::uint32_t codePoint)
{
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    // U+1F600 leaves 0xF600, whose upper bits 0x3D give 0xD83D and lower ten bits 0x200 give
    // 0xDE00.
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

// A character of the Basic Multilingual Plane, which holds all of Windows-1252.
void AppendUtf8(std::string& out, char16_t character)
{
    const auto byte = [](unsigned value) { return static_cast<char>(value); };
    const unsigned c = character;
    if (c < 0x80) {
        out += byte(c);
    } else if (c < 0x800) {
        // U+00E9 becomes 0xC3 0xA9.
        out += byte(0xC0u | (c >> 6u));
        out += byte(0x80u | (c & 0x3Fu));
    } else {
        out += byte(0xE0u | (c >> 12u));
        out += byte(0x80u | ((c >> 6u) & 0x3Fu));
        out += byte(0x80u | (c & 0x3Fu));
    }
}

// `text` must be valid UTF-8.
std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++at;
            continue;
        }
        // A length of 0 would never move `at` on, hence the need for valid input.
        const std::size_t length = SequenceLength(text, at);
        // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
        // bytes.
        std::uint32_t codePoint = lead & (0x7F >> length);
        for (std::size_t i = at + 1; i < at + length; ++i)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        AppendUtf16(out, codePoint);
        at += length;
    }
    return out;
}

} // namespace

bool IsUtf8BeyondAscii(std::string_view text) noexcept
{
    bool beyondAscii = false;
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = SequenceLength(text, at);
        // One bad sequence makes the whole text Windows-1252, even after valid ones.
        if (length == 0)
            return false;
        beyondAscii = true;
        at += length;
    }
    return beyondAscii;
}

std::u16string NameListTextToUtf16(std::string_view text)
{
    return IsUtf8BeyondAscii(text) ? Utf8ToUtf16(text) : Windows1252ToUtf16(text);
}

} // namespace tamsel

namespace tamsel {

std::string NameListTextToWindows1252(std::string_view text)
{
    return IsUtf8BeyondAscii(text) ? Utf16ToWindows1252(Utf8ToUtf16(text)) : std::string(text);
}

std::string NameListTextToUtf8(std::string_view text)
{
    if (IsUtf8BeyondAscii(text))
        return std::string(text);
    std::string utf8;
    for (char16_t c : Windows1252ToUtf16(text))
        AppendUtf8(utf8, c);
    return utf8;
}

} // namespace tamsel
