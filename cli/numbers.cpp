/*
 * Turns option values into numbers and throws a UsageError that quotes the option and the value
 * when the whole text does not fit.
 */
#include "cli/numbers.h"

#include "cli/command_line.h"
#include "cli/message.h"

#include <charconv>
#include <string>
#include <system_error>

namespace tamsel::cli {
namespace {

// from_chars skips no blanks and takes no plus sign. Text left over, as in "12a", leaves stop
// before end; empty text and overflow set error.
template <typename Number> bool ParseWhole(std::string_view text, Number& number)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end;
}

} // namespace

int ParseNumberInRange(std::string_view option, std::string_view value, int lowest, int highest)
{
    int number = 0;
    // A minus sign parses for an int, so "-5" is refused by the range check.
    if (!ParseWhole(value, number) || number < lowest || number > highest) {
        throw UsageError(Concat({"option ", Quoted(option), " needs a number from ", std::to_string(lowest), " to ",
                                 std::to_string(highest), ", not ", Quoted(value)}));
    }
    return number;
}

std::uint32_t ParseSeed(std::string_view option, std::string_view value)
{
    std::uint32_t seed = 0;
    if (!ParseWhole(value, seed))
        throw UsageError(
            Concat({"option ", Quoted(option), " needs a number from 0 to 4294967295, not ", Quoted(value)}));
    return seed;
}

} // namespace tamsel::cli
