#include "core/version_compare.h"

#include <algorithm>
#include <array>
#include <compare>
#include <string>

namespace tamsel {
namespace {

// A whole decimal number of any length, compared by its value: a published
// version part may well pass what a machine word holds.
struct WholeNumber {
    bool Negative = false;
    std::string_view Digits; // without leading zeros; empty for 0

    std::strong_ordering operator<=>(const WholeNumber& other) const
    {
        if (Negative != other.Negative)
            return other.Negative <=> Negative;
        const std::strong_ordering magnitude = Digits.size() != other.Digits.size()
                                                   ? Digits.size() <=> other.Digits.size()
                                                   : Digits.compare(other.Digits) <=> 0;
        return Negative ? 0 <=> magnitude : magnitude;
    }
    bool operator==(const WholeNumber&) const = default;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A leading "+" or "-" reads as a sign, as whole-number conversion does; a
// part that is no whole number counts as 0.
WholeNumber WholeNumberOr0(std::string_view part)
{
    const bool negative = !part.empty() && part.front() == '-';
    if (!part.empty() && (part.front() == '-' || part.front() == '+'))
        part.remove_prefix(1);
    if (part.empty() || !std::ranges::all_of(part, IsDigit))
        return {};
    part.remove_prefix(std::min(part.find_first_not_of('0'), part.size()));
    return {negative && !part.empty(), part};
}

std::array<WholeNumber, 3> VersionTriple(const std::string& padded)
{
    std::array<WholeNumber, 3> triple{};
    std::size_t start = 0;
    for (WholeNumber& number : triple) {
        const std::size_t dot = padded.find('.', start);
        number = WholeNumberOr0(std::string_view(padded).substr(start, dot - start));
        start = dot + 1;
    }
    return triple;
}

} // namespace

bool IsNewer(std::string_view current, std::string_view latest)
{
    if (current.empty() || latest.empty())
        return false;
    // The triples point into these texts.
    const std::string paddedCurrent = std::string(current) + ".0.0";
    const std::string paddedLatest = std::string(latest) + ".0.0";
    return VersionTriple(paddedLatest) > VersionTriple(paddedCurrent);
}

} // namespace tamsel
