/*
 * Chooses the random source for a draw; a given seed of 0 counts as a seed.
 */
#include "cli/random_choice.h"

namespace tamsel::cli {

std::unique_ptr<RandomSource> MakeRandomSource(std::optional<std::uint32_t> seed)
{
    if (seed)
        return std::make_unique<SeededRandomSource>(*seed);
    return std::make_unique<ClockRandomSource>();
}

} // namespace tamsel::cli
