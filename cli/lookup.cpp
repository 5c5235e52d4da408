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
    int (*Run)(std::span<const std::string_view>, const Console&);
};

constexpr Command kCommands[] = {
    {"search", RunSearch},         {"meaning", RunMeaning},       {"generate", RunGenerate}, {"stats", RunStats},
    {"favourites", RunFavourites}, {"popularity", RunPopularity}, {"top", RunTop},
};

// `helpTopic` is the command whose --help fits the mistake, or empty for the
// program's own.
int ReportUsageMistake(const Console& console, std::string_view message, std::string_view helpTopic)
{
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
    const auto command = std::ranges::find(kCommands, name, &Command::Name);
    if (command == std::ranges::end(kCommands))
        return ReportUsageMistake(console, Concat({"unknown command ", Quoted(name)}), {});
    try {
        return command->Run(arguments.subspan(1), console);
    } catch (const UsageError& mistake) {
        return ReportUsageMistake(console, mistake.what(), command->Name);
    }
}

} // namespace tamsel::cli
