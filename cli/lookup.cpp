/*
 * Finds the command named by the first argument in a table, parses the remaining arguments against
 * that command's options and runs it. RunLookup deals with the program's own help and with unknown
 * names; RunCommand then parses, and either prints the command's help or hands over to it. A
 * UsageError thrown by the parsing or by the command itself is caught in one place, where it
 * becomes a message and the usage exit code.
 */
#include "cli/lookup.h"

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/message.h"
#include "cli/usage_text.h"

#include <algorithm>
#include <string>

namespace tamsel::cli {
namespace {

struct Command {
    std::string_view Name;
    std::span<const OptionSpec> Options;
    std::string_view Usage;
    // Returns the exit code; it may also throw UsageError, which RunLookup catches.
    int (*Run)(const ParsedArguments&, const Console&);
    // For a command whose options depend on its arguments: replaces Options.
    std::span<const OptionSpec> (*OptionsFor)(std::span<const std::string_view>) = nullptr;
};

// Built at first use, once every command's options and usage exist.
std::span<const Command> Commands()
{
    static const Command commands[] = {
        {"search", kSearchOptions, kSearchUsage, RunSearch},
        {"meaning", {}, kMeaningUsage, RunMeaning},
        {"generate", kGenerateOptions, kGenerateUsage, RunGenerate},
        {"stats", {}, kStatsUsage, RunStats},
        {"favourites", {}, kFavouritesUsage, RunFavourites, FavouritesOptions},
        {"popularity", kPopularityOptions, kPopularityUsage, RunPopularity},
        {"top", kTopOptions, kTopUsage, RunTop},
    };
    return commands;
}

int RunCommand(const Command& command, std::span<const std::string_view> arguments, const Console& console)
{
    // A command with OptionsFor picks its options from the raw arguments, because the parser needs
    // the list before it can tell options from operands.
    const ParsedArguments parsed =
        ParseArguments(arguments, command.OptionsFor ? command.OptionsFor(arguments) : command.Options);
    // Help is settled before Run, so "top --help" works without the --year that RunTop insists on.
    if (parsed.HelpAsked) {
        console.Out << command.Usage;
        return kExitOk;
    }
    return command.Run(parsed, console);
}

// `helpTopic` is the command whose --help fits the mistake, or empty for the
// program's own.
int ReportUsageMistake(const Console& console, std::string_view message, std::string_view helpTopic)
{
    // For the topic "top" the hint ends in "top --help"; for an empty topic "--help" follows the
    // program name directly.
    std::string helpCall(kProgramName);
    if (!helpTopic.empty())
        helpCall.append(" ").append(helpTopic);
    ReportError(console.Err, Concat({message, "; see \"", helpCall, " --help\""}));
    return kExitUsage;
}

} // namespace

int RunLookup(std::span<const std::string_view> arguments, const Console& console)
{
    if (arguments.empty())
        return ReportUsageMistake(console, "no command given", {});
    const std::string_view name = arguments.front();
    if (name == "--help" || name == "-h") {
        console.Out << kProgramUsage;
        return kExitOk;
    }
    const std::span<const Command> commands = Commands();
    const auto command = std::ranges::find(commands, name, &Command::Name);
    if (command == commands.end())
        return ReportUsageMistake(console, Concat({"unknown command ", Quoted(name)}), {});
    try {
        return RunCommand(*command, arguments.subspan(1), console);
    } catch (const UsageError& mistake) {
        return ReportUsageMistake(console, mistake.what(), command->Name);
    }
}

} // namespace tamsel::cli
