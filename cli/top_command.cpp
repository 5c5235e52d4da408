/*
 * Prints the dictionary names ranked highest in one year for one sex, in the order in which
 * TopNames returns them. ToRequest turns the options into a checked request, and RunTop writes
 * nothing before that has succeeded.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/message.h"
#include "cli/numbers.h"
#include "cli/usage_text.h"

#include "core/popularity_table.h"

#include <optional>

namespace tamsel::cli {
namespace {

constexpr OptionSpec kTopOptionsList[] = {{"--year", true}, {"--boy"}, {"--girl"}, {"--count", true}};

constexpr int kDefaultCount = 20;
constexpr int kMostRanked = 1000;

struct TopRequest {
    // Optional so that a missing --year can be told from a given one; there is no default year.
    std::optional<int> Year;
    std::optional<Sex> OnlySex;
    int Count = kDefaultCount;
};

TopRequest ToRequest(const ParsedArguments& parsed)
{
    if (!parsed.Operands.empty())
        throw UsageError(Concat({"unexpected argument ", Quoted(parsed.Operands.front())}));
    TopRequest request;
    for (const GivenOption& option : parsed.Options) {
        if (option.Name == "--year") {
            request.Year = ParseYear(option.Name, option.Value);
        } else if (option.Name == "--count") {
            request.Count = ParseNumberInRange(option.Name, option.Value, 1, kMostRanked);
        } else {
            const Sex sex = option.Name == "--boy" ? Sex::Boy : Sex::Girl;
            // "--boy --boy" passes, "--boy --girl" does not, in either order.
            if (request.OnlySex && *request.OnlySex != sex)
                throw UsageError("give --boy or --girl, not both");
            request.OnlySex = sex;
        }
    }
    // These two checks let RunTop dereference Year and OnlySex without testing them.
    if (!request.Year)
        throw UsageError("option \"--year\" is needed");
    if (!request.OnlySex)
        throw UsageError("give --boy or --girl");
    return request;
}

} // namespace

const std::span<const OptionSpec> kTopOptions = kTopOptionsList;

int RunTop(const ParsedArguments& parsed, const Console& console)
{
    const TopRequest request = ToRequest(parsed);
    // The list may be shorter than Count; what there is gets printed, and the command still
    // succeeds.
    for (const RankedName& name : TopNames(*request.Year, *request.OnlySex, static_cast<std::size_t>(request.Count)))
        WriteLine(console.Out, name.name);
    return kExitOk;
}

} // namespace tamsel::cli
