/*
 * Lowers and compares text byte by byte, with equality built on the ordering.
 */
#include "core/text_rules.h"

#include <algorithm>

namespace tamsel {

std::string LowerAscii(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        c = LowerAscii(c);
    return lowered;
}

bool EqualsNoCase(std::string_view a, std::string_view b) noexcept
{
    // Unequal lengths settle the answer without reading a byte.
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

int CompareNoCase(std::string_view a, std::string_view b) noexcept
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // As signed chars, bytes above 127 would sort before the letters.
        const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // The common part is equal here, so the shorter text comes first: "Ann" before "anna".
    return a.size() < b.size() ? -1 : 1;
}

} // namespace tamsel
