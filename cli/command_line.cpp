/*
 * Sorts a command's arguments into options and operands in one pass from left to right.
 * ParseArguments decides what each argument is and hands options to ReadOption, which checks them
 * against the command's table and tells how far to move on. What comes back are views of the
 * caller's text, which must outlive them.
 */
#include "cli/command_line.h"

#include "cli/message.h"

#include <algorithm>
#include <optional>

namespace tamsel::cli {
namespace {

// An empty argument is an operand, and the size test keeps front() off it. "-5" counts as an
// option, so such an operand needs "--" before it.
bool IsOption(std::string_view argument)
{
    return argument.size() > 1 && argument.front() == '-';
}

struct SplitOption {
    std::string_view Name;
    std::optional<std::string_view> InlineValue;
};

// Cuts at the first "=": "--a=b=c" gives "--a" and "b=c". "--count=" gives an empty value, not
// nullopt, so the next argument is not taken for it.
SplitOption SplitAtEquals(std::string_view argument)
{
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos)
        return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

const OptionSpec& FindOption(std::span<const OptionSpec> known, std::string_view name)
{
    const auto found = std::ranges::find(known, name, &OptionSpec::Name);
    if (found == known.end())
        throw UsageError(Concat({"unknown option ", Quoted(name)}));
    return *found;
}

// Reads the option at arguments[at] into `parsed`; returns how many
// arguments it took (two when its value is the next one).
std::size_t ReadOption(std::span<const std::string_view> arguments, std::size_t at, std::span<const OptionSpec> known,
                       ParsedArguments& parsed)
{
    const SplitOption split = SplitAtEquals(arguments[at]);
    const OptionSpec& option = FindOption(known, split.Name);
    if (!option.TakesValue) {
        if (split.InlineValue)
            throw UsageError(Concat({"option ", Quoted(option.Name), " takes no value"}));
        parsed.Options.push_back({option.Name, {}});
        return 1;
    }
    if (split.InlineValue) {
        parsed.Options.push_back({option.Name, *split.InlineValue});
        return 1;
    }
    if (at + 1 >= arguments.size())
        throw UsageError(Concat({"option ", Quoted(option.Name), " needs a value"}));
    // Taken whatever it looks like: in "--count --help" the value is "--help".
    parsed.Options.push_back({option.Name, arguments[at + 1]});
    return 2;
}

} // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> arguments, std::span<const OptionSpec> known)
{
    ParsedArguments parsed;
    bool optionsEnded = false;
    // No step here, since an option may take two arguments.
    for (std::size_t at = 0; at < arguments.size();) {
        const std::string_view argument = arguments[at];
        if (optionsEnded || !IsOption(argument)) {
            parsed.Operands.push_back(argument);
            ++at;
        } else if (argument == "--") {
            optionsEnded = true;
            ++at;
        } else if (argument == "--help" || argument == "-h") {
            // Mistakes after this point go unreported, but one before it has already thrown.
            parsed.HelpAsked = true;
            return parsed;
        } else {
            at += ReadOption(arguments, at, known, parsed);
        }
    }
    return parsed;
}

std::string_view SingleOperand(std::span<const std::string_view> operands, std::string_view what)
{
    if (operands.empty())
        throw UsageError(Concat({"missing ", what}));
    if (operands.size() > 1)
        throw UsageError(Concat(
            {"expected one ", what, ", got ", std::to_string(operands.size()), " (quote a text that holds blanks)"}));
    return operands.front();
}

} // namespace tamsel::cli
