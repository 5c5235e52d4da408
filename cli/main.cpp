/*
 * Runs the lookup on the program's arguments with standard output behind a stream that remembers
 * write errors. Messages go to std::cerr instead, so a failed output can still be reported, and
 * that failure replaces the command's exit code.
 */
#include "cli/descriptor_output.h"
#include "cli/lookup.h"
#include "cli/system.h"

#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    // This has to come before the first use of the standard streams.
    std::ios::sync_with_stdio(false);
    tamsel::cli::LetWritesPastTheSizeLimitFail();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    tamsel::cli::DescriptorOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    const int exitCode = tamsel::cli::RunLookup(arguments, {out, std::cerr, tamsel::cli::IsTerminal(STDOUT_FILENO)});
    // Output that could not be written must not pass for a success.
    out.flush();
    if (output.Error() != 0) {
        tamsel::cli::ReportError(std::cerr, std::string("cannot write the output: ") + std::strerror(output.Error()));
        return tamsel::cli::kExitFailure;
    }
    return exitCode;
}
