#pragma once

#include "cli/console.h"

#include <span>
#include <string_view>

namespace tamsel::cli {

// Each command takes the arguments that follow its name and returns the exit
// code. A UsageError thrown from one is reported by the caller.
int RunSearch(std::span<const std::string_view> arguments, const Console& console);
int RunMeaning(std::span<const std::string_view> arguments, const Console& console);
int RunGenerate(std::span<const std::string_view> arguments, const Console& console);
int RunStats(std::span<const std::string_view> arguments, const Console& console);
int RunFavourites(std::span<const std::string_view> arguments, const Console& console);
int RunPopularity(std::span<const std::string_view> arguments, const Console& console);
int RunTop(std::span<const std::string_view> arguments, const Console& console);

// A year of the popularity records given to `option`; any other is a UsageError.
int ParseYear(std::string_view option, std::string_view value);

} // namespace tamsel::cli
