#pragma once

#include "cli/console.h"

#include <span>
#include <string_view>

namespace tamsel::cli {

// Runs the command the arguments (without the program name) ask for and
// returns the exit code; usage mistakes are reported here.
int RunLookup(std::span<const std::string_view> arguments, const Console& console);

} // namespace tamsel::cli
