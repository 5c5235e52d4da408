/*
 * Prints the names that the core's trend search returns for one year and sex, each followed by a
 * tab and its change as text. RunRising and RunFalling differ in a single flag; RunChange does the
 * work for both. The request is checked completely, and the span resolved, before the first line
 * is written, so a usage mistake leaves no partial output.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/message.h"
#include "cli/numbers.h"
#include "cli/popularity_choices.h"

#include "core/popularity_filter.h"
#include "core/popularity_table.h"
#include "core/popularity_trend.h"

#include <optional>
#include <string>

namespace tamsel::cli {
namespace {

constexpr OptionSpec kChangeOptionsList[] = {
    {"--year", true}, {"--boy"}, {"--girl"}, {"--count", true}, {"--span", true}};

constexpr int kDefaultCount = 20;
constexpr int kMostNames = 1000;

struct ChangeRequest {
    std::optional<int> Year;
    std::optional<Sex> OnlySex;
    int Count = kDefaultCount;
    // Kept as text because its limit depends on the year, which may come later; null data means
    // that no span was given.
    std::string_view SpanText;
};

void ReadSex(std::string_view option, ChangeRequest& request)
{
    const Sex sex = option == "--boy" ? Sex::Boy : Sex::Girl;
    // Giving the same sex twice is harmless; the other sex after it is an error.
    if (request.OnlySex && *request.OnlySex != sex)
        throw UsageError("give --boy or --girl, not both");
    request.OnlySex = sex;
}

ChangeRequest ToRequest(const ParsedArguments& parsed)
{
    if (!parsed.Operands.empty())
        throw UsageError(Concat({"unexpected argument ", Quoted(parsed.Operands.front())}));
    ChangeRequest request;
    for (const GivenOption& option : parsed.Options) {
        if (option.Name == "--year")
            request.Year = ParseYear(option.Name, option.Value);
        else if (option.Name == "--count")
            request.Count = ParseNumberInRange(option.Name, option.Value, 1, kMostNames);
        else if (option.Name == "--span")
            request.SpanText = option.Value;
        else
            ReadSex(option.Name, request);
    }
    // Year and sex have no default, so they are optional in the request and checked here; later
    // code dereferences both without asking again.
    if (!request.Year)
        throw UsageError("option \"--year\" is needed");
    if (!request.OnlySex)
        throw UsageError("give --boy or --girl");
    return request;
}

int SpanOf(const ChangeRequest& request)
{
    // Needs a request from ToRequest, since it reads Year. A given span is checked against that
    // year, so for 1900 it may be 1 to 20, counting back to 1880; the default span is passed on
    // without that check.
    return request.SpanText.data() ? ParseSpan("--span", request.SpanText, *request.Year) : kDefaultTrendSpan;
}

int RunChange(const ParsedArguments& parsed, const Console& console, bool rising)
{
    const ChangeRequest request = ToRequest(parsed);
    const int span = SpanOf(request);
    const auto count = static_cast<std::size_t>(request.Count);
    const std::vector<ChangedName> names = rising ? RisingNames(*request.Year, *request.OnlySex, span, count)
                                                  : FallingNames(*request.Year, *request.OnlySex, span, count);
    for (const ChangedName& name : names)
        WriteLine(console.Out, Concat({name.name, "\t", ChangeText(name.ratio)}));
    return kExitOk;
}

} // namespace

const std::span<const OptionSpec> kChangeOptions = kChangeOptionsList;

int RunRising(const ParsedArguments& parsed, const Console& console)
{
    return RunChange(parsed, console, true);
}

int RunFalling(const ParsedArguments& parsed, const Console& console)
{
    return RunChange(parsed, console, false);
}

} // namespace tamsel::cli
