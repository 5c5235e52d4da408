#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel::cli {

// A mistake in how the program was called. The caller reports it together
// with a pointer to the command's --help.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    std::string_view Name; // with its dashes, e.g. "--method"
    bool TakesValue = false;
};

struct GivenOption {
    std::string_view Name;
    std::string_view Value; // empty for an option that takes none
};

struct ParsedArguments {
    bool HelpAsked = false;
    std::vector<GivenOption> Options; // in the order given
    std::vector<std::string_view> Operands;
};

// Options may stand anywhere before a "--", which ends them; a lone "-" is an
// operand. A value is the next argument or follows "=" ("--count=3").
// "--help" (or "-h") ends the parse with HelpAsked set. Throws UsageError for
// an unknown option, a missing value, or a value given to a plain switch.
ParsedArguments ParseArguments(std::span<const std::string_view> arguments, std::span<const OptionSpec> known);

// The one operand a command takes; `what` names it in the message when there
// is none or more than one.
std::string_view SingleOperand(std::span<const std::string_view> operands, std::string_view what);

} // namespace tamsel::cli
