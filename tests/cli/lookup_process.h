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

// Where the program's standard output goes.
enum class Output { Captured, FullDisk /* /dev/full */, Closed };

struct LookupSetting {
    Output Out = Output::Captured;
    // Run as the user nobody even when the test runs as root, who may read
    // and write anything.
    bool AsOrdinaryUser = false;
    // "NAME=value" entries that replace or add to the inherited environment.
    std::vector<std::string> Environment{};
};

// Runs the built tamsel-lookup with the arguments, passed as they are (no shell).
LookupRun RunLookup(const std::vector<std::string>& arguments, const LookupSetting& setting = {});

} // namespace tamsel::test
