#pragma once

#include "cli/command_line.h"
#include "cli/console.h"

#include <span>
#include <string_view>

namespace tamsel::cli {

// Each command takes the arguments that follow its name, parsed against its
// options (the caller answers --help with the command's usage), and returns
// the exit code. A UsageError thrown from one is reported by the caller.
int RunSearch(const ParsedArguments& parsed, const Console& console);
int RunMeaning(const ParsedArguments& parsed, const Console& console);
int RunGenerate(const ParsedArguments& parsed, const Console& console);
int RunStats(const ParsedArguments& parsed, const Console& console);
int RunFavourites(const ParsedArguments& parsed, const Console& console);
int RunPopularity(const ParsedArguments& parsed, const Console& console);
int RunTop(const ParsedArguments& parsed, const Console& console);

// The options of the commands that take any.
extern const std::span<const OptionSpec> kSearchOptions;
extern const std::span<const OptionSpec> kGenerateOptions;
extern const std::span<const OptionSpec> kPopularityOptions;
extern const std::span<const OptionSpec> kTopOptions;

// The options of the favourites command, which depend on its subcommand
// (the first argument that is no option).
std::span<const OptionSpec> FavouritesOptions(std::span<const std::string_view> arguments);

// A year of the popularity records given to `option`; any other is a UsageError.
int ParseYear(std::string_view option, std::string_view value);

} // namespace tamsel::cli
