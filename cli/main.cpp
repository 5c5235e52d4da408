#include "cli/lookup.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const int exitCode = tamsel::cli::RunLookup(arguments, {std::cout, std::cerr});
    // Output that could not be written must not pass for a success.
    if (!std::cout.flush())
        return tamsel::cli::kExitFailure;
    return exitCode;
}
