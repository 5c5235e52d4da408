#pragma once

#include "cli/message.h"

#include <ostream>
#include <string_view>

namespace tamsel::cli {

constexpr std::string_view kProgramName = "tamsel-lookup";

enum ExitCode : int {
    kExitOk = 0,
    kExitFailure = 1, // the request was understood but could not be met
    kExitUsage = 2,   // the request itself was wrong
};

// Where a command writes: results to Out, messages to Err.
struct Console {
    std::ostream& Out;
    std::ostream& Err;
    bool OutIsTerminal = false;
};

// Writes the bytes of `text` unchanged, then a line end.
inline void WriteLine(std::ostream& out, std::string_view text)
{
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.put('\n');
}

template <typename Texts> void WriteLines(std::ostream& out, const Texts& texts)
{
    for (const auto& text : texts)
        WriteLine(out, text);
}

// Writes texts read from a file, one a line: to a terminal with their
// control bytes escaped, as in messages, since anyone who could write the
// file must not send control codes to the terminal; elsewhere (a file, a
// pipe) as the very bytes read.
template <typename Texts> void WriteLinesFromAFile(const Console& console, const Texts& texts)
{
    if (!console.OutIsTerminal)
        return WriteLines(console.Out, texts);
    for (const auto& text : texts)
        WriteLine(console.Out, EscapeControlBytes(text));
}

// One line on the error stream, prefixed with the program name. Messages
// repeat what the user gave, which must not reach the terminal as control
// codes.
inline void ReportError(std::ostream& err, std::string_view message)
{
    err << kProgramName << ": " << EscapeControlBytes(message) << '\n';
}

} // namespace tamsel::cli
