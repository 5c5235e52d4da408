/*
 * Prints the yearly birth records of each name given, as tab-separated lines. ToRequest checks the
 * whole command line before any output, then RunPopularity looks up one name after another and
 * passes each matching record to WriteYears. A name without records is reported and turns the exit
 * code to failure, but the names after it are still handled. ParseYear also serves the other
 * commands that take a year.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/message.h"
#include "cli/numbers.h"
#include "cli/usage_text.h"

#include "core/name_list_encoding.h"
#include "core/popularity_table.h"

#include <cstdio>
#include <optional>
#include <string>

namespace tamsel::cli {
namespace {

constexpr OptionSpec kPopularityOptionsList[] = {
    {"--boy"}, {"--girl"}, {"--from", true}, {"--to", true}, {"--share"},
};

struct PopularityRequest {
    std::optional<Sex> OnlySex;
    int From = PopularityFirstYear();
    int To = PopularityLastYear();
    bool Share = false;
};

PopularityRequest ToRequest(const ParsedArguments& parsed)
{
    PopularityRequest request;
    for (const GivenOption& option : parsed.Options) {
        if (option.Name == "--boy" || option.Name == "--girl") {
            const Sex sex = option.Name == "--boy" ? Sex::Boy : Sex::Girl;
            // Repeating the same sex is accepted; naming both is a mistake, since leaving out both
            // options already gives both.
            if (request.OnlySex && *request.OnlySex != sex)
                throw UsageError("give --boy or --girl, not both");
            request.OnlySex = sex;
        } else if (option.Name == "--share") {
            request.Share = true;
        } else {
            // Of the options in the list above, --from and --to are the ones left here; a new
            // option needs a branch of its own before this one.
            const int year = ParseYear(option.Name, option.Value);
            (option.Name == "--from" ? request.From : request.To) = year;
        }
    }
    // Checked after the loop because the two years may come in either order and each has a
    // default.
    if (request.From > request.To)
        throw UsageError("the year of --from comes after that of --to");
    if (parsed.Operands.empty())
        throw UsageError("no NAME given");
    return request;
}

std::string ShareText(double perMillion)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", perMillion);
    return text;
}

void WriteYears(std::ostream& out, const NamePopularity& name, const PopularityRequest& request)
{
    const std::string_view sex = name.WhichSex() == Sex::Boy ? "M" : "F";
    for (int year = request.From; year <= request.To; ++year) {
        const long births = name.Births(year);
        if (births == 0)
            continue;
        const int rank = name.Rank(year);
        // The temporary strings live until Concat has copied them. A rank of 0 leaves its field
        // empty but keeps the tab, so the share remains the sixth field.
        std::string line = Concat({name.Name(), "\t", sex, "\t", std::to_string(year), "\t", std::to_string(births),
                                   "\t", rank ? std::to_string(rank) : std::string()});
        if (request.Share)
            line.append("\t").append(ShareText(name.SharePerMillion(year)));
        WriteLine(out, line);
    }
}

} // namespace

int ParseYear(std::string_view option, std::string_view value)
{
    return ParseNumberInRange(option, value, PopularityFirstYear(), PopularityLastYear());
}

const std::span<const OptionSpec> kPopularityOptions = kPopularityOptionsList;

int RunPopularity(const ParsedArguments& parsed, const Console& console)
{
    const PopularityRequest request = ToRequest(parsed);
    int exitCode = kExitOk;
    for (std::string_view typed : parsed.Operands) {
        // The lookup uses the converted text, while the error message quotes the name as typed.
        const std::string given = NameListTextToWindows1252(typed);
        bool found = false;
        for (const NamePopularity& name : FindPopularity(PopularityKeyOf(given))) {
            if (request.OnlySex && name.WhichSex() != *request.OnlySex)
                continue;
            // Set for a record of the right sex even if no year in the asked range has births;
            // such a name prints nothing and still counts as a success.
            found = true;
            WriteYears(console.Out, name, request);
        }
        if (!found) {
            const std::string_view whose =
                !request.OnlySex ? "" : (*request.OnlySex == Sex::Boy ? " for boys" : " for girls");
            ReportError(console.Err, Concat({"no U.S. records", whose, " of ", Quoted(typed)}));
            exitCode = kExitFailure;
        }
    }
    return exitCode;
}

} // namespace tamsel::cli
