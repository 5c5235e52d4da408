/*
 * Both sources draw through one helper and differ only in how their engines are seeded.
 */
#include "core/random_source.h"

#include <chrono>

namespace tamsel {
namespace {

std::size_t DrawBelow(std::mt19937& engine, std::size_t n)
{
    // Both bounds are included: n = 6 gives 0 to 5.
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine);
}

} // namespace

void ClockRandomSource::Reseed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(ticks));
}

std::size_t ClockRandomSource::Below(std::size_t n)
{
    return DrawBelow(engine_, n);
}

std::size_t SeededRandomSource::Below(std::size_t n)
{
    return DrawBelow(engine_, n);
}

} // namespace tamsel
