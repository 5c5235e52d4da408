#pragma once

#include <string>
#include <string_view>

// The dictionary's one notion of letter case: only the bytes A-Z have a
// lower form; every other byte, including those above 127, stays as it is.
namespace tamsel {

constexpr char LowerAscii(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b) noexcept;

// Byte order of the lowered texts, bytes taken as unsigned. Lists of names
// are shown in name order instead (core/name_order.h), which reads digit
// runs as numbers.
int CompareNoCase(std::string_view a, std::string_view b) noexcept;

struct LessNoCase {
    bool operator()(std::string_view a, std::string_view b) const noexcept { return CompareNoCase(a, b) < 0; }
};

// White space and control characters: every byte up to and including the blank.
constexpr bool IsBlankOrControl(char c) noexcept
{
    return static_cast<unsigned char>(c) <= 32;
}

// Spaces and tabs, the blanks of INI text.
constexpr bool IsBlank(char c) noexcept
{
    return c == ' ' || c == '\t';
}

// `text` without the characters `drop` picks at either end.
template <typename Predicate> constexpr std::string_view TrimWhere(std::string_view text, Predicate drop) noexcept
{
    std::size_t first = 0;
    while (first < text.size() && drop(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && drop(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

constexpr std::string_view TrimBlanks(std::string_view text) noexcept
{
    return TrimWhere(text, IsBlank);
}

constexpr std::string_view TrimBlankAndControl(std::string_view text) noexcept
{
    return TrimWhere(text, IsBlankOrControl);
}

// The text without the UTF-8 byte-order mark (EF BB BF) that Windows editors
// put at the start of a file; the mark is never part of a first name or key.
constexpr std::string_view WithoutByteOrderMark(std::string_view text) noexcept
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

} // namespace tamsel
