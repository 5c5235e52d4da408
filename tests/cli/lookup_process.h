#pragma once

#include <map>
#include <optional>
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
enum class Output { Captured, FullDisk /* /dev/full */, Closed, Terminal /* a pseudo-terminal; CR LF read as LF */ };

struct LookupSetting {
    Output Out = Output::Captured;
    // Run as the user nobody even when the test runs as root, who may read
    // and write anything.
    bool AsOrdinaryUser = false;
    // Changes to the environment the program inherits: a value sets the
    // variable, none removes it.
    std::map<std::string, std::optional<std::string>> Environment = {};
    // The program file to run; empty for the one just built.
    std::string Program = {};
    // The largest file, in bytes, the program may write (as `ulimit -f`
    // sets it); none: as the test's own.
    std::optional<unsigned long> FileSizeLimit = {};
};

// Runs the built tamsel-lookup with the arguments, passed as they are (no shell).
LookupRun RunLookup(const std::vector<std::string>& arguments, const LookupSetting& setting = {});

} // namespace tamsel::test
