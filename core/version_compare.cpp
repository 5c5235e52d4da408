#include "core/version_compare.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

namespace tamsel {
namespace {

std::int64_t WholeNumberOr0(std::string_view part)
{
    // A leading "+" or "-" reads as a sign, as whole-number conversion does.
    std::int64_t value = 0;
    std::string_view digits = part;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        return 0; // a second sign, or no digit at all
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return 0;
    return negative ? -value : value;
}

std::array<std::int64_t, 3> VersionTriple(std::string_view version)
{
    const std::string padded = std::string(version) + ".0.0";
    std::array<std::int64_t, 3> triple{};
    std::size_t start = 0;
    for (std::int64_t& number : triple) {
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
    return VersionTriple(latest) > VersionTriple(current);
}

} // namespace tamsel
