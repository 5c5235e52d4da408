// Any three version texts, one a line: "newer" is a strict order (never both
// ways, never of itself, transitive), an empty text is never newer nor
// older, and parts past the third change nothing.
#include "core/version_compare.h"
#include "require.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using tamsel::IsNewer;

using tamsel::fuzz::Require;

std::array<std::string_view, 3> ThreeLines(std::string_view text)
{
    std::array<std::string_view, 3> lines{};
    for (std::string_view& line : lines) {
        const std::size_t end = text.find('\n');
        line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

void CheckPair(std::string_view a, std::string_view b)
{
    Require(!(IsNewer(a, b) && IsNewer(b, a)));
    if (a.empty() || b.empty())
        Require(!IsNewer(a, b) && !IsNewer(b, a));
}

// Zero parts past the three read, and anything past a fourth part, add
// nothing to a version that is not empty.
void CheckExtraParts(std::string_view a, std::string_view b)
{
    if (a.empty())
        return;
    const std::string longer = std::string(a) + ".0.0.0.7";
    Require(!IsNewer(a, longer) && !IsNewer(longer, a));
    Require(IsNewer(a, b) == IsNewer(longer, b));
    Require(IsNewer(b, a) == IsNewer(b, longer));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [a, b, c] = ThreeLines(std::string_view(reinterpret_cast<const char*>(data), size));
    for (std::string_view version : {a, b, c})
        Require(!IsNewer(version, version));
    CheckPair(a, b);
    CheckPair(b, c);
    CheckPair(a, c);
    if (IsNewer(a, b) && IsNewer(b, c))
        Require(IsNewer(a, c));
    CheckExtraParts(a, b);
    CheckExtraParts(c, a);
    return 0;
}
