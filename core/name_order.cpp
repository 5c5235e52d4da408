/*
 * Compares two names from left to right, digit runs by value and other bytes after lowering; the
 * first difference decides. The digit helpers work on views into the texts, so nothing is copied
 * and no run is too long.
 */
#include "core/name_order.h"

#include "core/text_rules.h"

#include <algorithm>

namespace tamsel {
namespace {

constexpr bool IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

std::size_t DigitRunEnd(std::string_view text, std::size_t from) noexcept
{
    while (from < text.size() && IsDigit(text[from]))
        ++from;
    return from;
}

// A run of zeros becomes empty, so "0" and "00" have equal value and come before "1".
std::string_view WithoutLeadingZeros(std::string_view digits) noexcept
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

int Sign(std::ptrdiff_t difference) noexcept
{
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

// Without leading zeros, the longer run holds the larger value; runs of one
// length compare digit by digit, which their bytes already do.
int CompareDigitRuns(std::string_view a, std::string_view b) noexcept
{
    const std::string_view x = WithoutLeadingZeros(a);
    const std::string_view y = WithoutLeadingZeros(b);
    if (x.size() != y.size())
        return Sign(static_cast<std::ptrdiff_t>(x.size()) - static_cast<std::ptrdiff_t>(y.size()));
    if (const int byValue = x.compare(y); byValue != 0)
        return Sign(byValue);
    // "7" and "07" both strip to "7", so the full lengths 1 and 2 decide. Zero is returned only
    // for identical runs, which lets the caller go on at one shared position.
    return Sign(static_cast<std::ptrdiff_t>(a.size()) - static_cast<std::ptrdiff_t>(b.size()));
}

int CompareLoweredBytes(char a, char b) noexcept
{
    // Unsigned, so that bytes from 0x80 up sort after ASCII even where char is signed.
    const auto x = static_cast<unsigned char>(LowerAscii(a));
    const auto y = static_cast<unsigned char>(LowerAscii(b));
    return x < y ? -1 : x > y ? 1 : 0;
}

} // namespace

int CompareNameOrder(std::string_view a, std::string_view b) noexcept
{
    // Runs that compare equal are equally long, so one position serves both.
    std::size_t at = 0;
    while (at < a.size() && at < b.size()) {
        // A digit facing a non-digit is compared as a plain byte.
        if (IsDigit(a[at]) && IsDigit(b[at])) {
            const std::size_t runEndA = DigitRunEnd(a, at);
            const std::size_t runEndB = DigitRunEnd(b, at);
            if (const int order = CompareDigitRuns(a.substr(at, runEndA - at), b.substr(at, runEndB - at)); order != 0)
                return order;
            at = runEndA;
            continue;
        }
        if (const int order = CompareLoweredBytes(a[at], b[at]); order != 0)
            return order;
        ++at;
    }
    // One text has run out with no difference found, so the shorter comes first.
    return Sign(static_cast<std::ptrdiff_t>(a.size()) - static_cast<std::ptrdiff_t>(b.size()));
}

// An empty prefix begins every text, so its stretch is the whole order; testing for it first also
// keeps back() off an empty view.
bool PrefixIsOneStretch(std::string_view prefix) noexcept
{
    return prefix.empty() || !IsDigit(prefix.back());
}

} // namespace tamsel
