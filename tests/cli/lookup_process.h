#pragma once

#include <string>
#include <vector>

namespace tamsel::test {

// What one run of tamsel-lookup left behind.
struct LookupRun {
    int ExitCode = -1; // -1 when the program did not exit normally
    std::string Out;
    std::string Err;

    std::vector<std::string> OutLines() const;
};

// Runs the built tamsel-lookup with the arguments, passed as they are (no shell).
LookupRun RunLookup(const std::vector<std::string>& arguments);

} // namespace tamsel::test
