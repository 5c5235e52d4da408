#pragma once

#include "core/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tamsel::cli {

// A seeded source when the user gave a seed, so that the draw repeats;
// otherwise one seeded from the clock.
std::unique_ptr<RandomSource> MakeRandomSource(std::optional<std::uint32_t> seed);

} // namespace tamsel::cli
