/*
 * Generates names either from letters or from name-list files. RunGenerate first gathers the
 * options without judging how they combine, then picks the kind of generation, and the matching
 * To...Request function refuses options of the other kind. Nothing is drawn until all these checks
 * have passed.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/folder_generation.h"
#include "cli/letter_generation.h"
#include "cli/message.h"
#include "cli/numbers.h"

#include <optional>
#include <vector>

namespace tamsel::cli {
namespace {

// Entries without `true` are plain switches, by the default of TakesValue.
constexpr OptionSpec kGenerateOptionsList[] = {
    {"--letters", true}, {"--folder", true}, {"--category", true}, {"--boy"},
    {"--girl"},          {"--boy-girl"},     {"--count", true},    {"--seed", true},
};

// Draws per run, for both kinds of generation.
constexpr int kMaxCount = kMaxPasses;

// The options as given, before the two kinds of generation are told apart.
struct GenerateArguments {
    // An empty optional means "not given", which the checks for conflicting options and the
    // defaults of the requests rely on.
    std::optional<std::string_view> Letters;
    std::optional<std::string_view> Folder;
    std::vector<std::string_view> Categories;
    std::optional<GenderChoice> Genders; // set once any gender option is given
    std::optional<int> Count;
    std::optional<std::uint32_t> Seed;
};

// The first gender option starts from all false, so "--boy" alone means boys only; further ones
// add to it.
void AddGender(std::optional<GenderChoice>& genders, std::string_view option)
{
    if (!genders)
        genders = GenderChoice{false, false, false};
    if (option == "--boy")
        genders->Boy = true;
    else if (option == "--girl")
        genders->Girl = true;
    else
        genders->BoyAndGirl = true;
}

// A repeated option replaces the earlier value, except that categories add up and so do genders.
// Whatever is not named here goes to AddGender, which takes any unknown name for "--boy-girl", so
// a new option needs its own branch.
GenerateArguments ToGenerateArguments(const ParsedArguments& parsed)
{
    if (!parsed.Operands.empty())
        throw UsageError(Concat({"unexpected argument ", Quoted(parsed.Operands.front())}));
    GenerateArguments given;
    for (const GivenOption& option : parsed.Options) {
        if (option.Name == "--letters")
            given.Letters = option.Value;
        else if (option.Name == "--folder")
            given.Folder = option.Value;
        else if (option.Name == "--category")
            given.Categories.push_back(option.Value);
        else if (option.Name == "--count")
            given.Count = ParseNumberInRange(option.Name, option.Value, 1, kMaxCount);
        else if (option.Name == "--seed")
            given.Seed = ParseSeed(option.Name, option.Value);
        else
            AddGender(given.Genders, option.Name);
    }
    return given;
}

// Call only when Letters is set, as it is dereferenced unchecked.
LetterRequest ToLetterRequest(const GenerateArguments& given)
{
    if (!given.Categories.empty())
        throw UsageError("option \"--category\" goes with --folder or alone, not with --letters");
    LetterRequest request;
    request.Letters = ParseLetters(*given.Letters);
    request.Genders = given.Genders.value_or(GenderChoice{});
    // Without --count the request keeps its own default.
    request.Passes = given.Count.value_or(request.Passes);
    request.Seed = given.Seed;
    return request;
}

// Folder may be unset, which means the usual folders.
FolderRequest ToFolderRequest(const GenerateArguments& given)
{
    if (given.Genders)
        throw UsageError("options --boy, --girl and --boy-girl go with --letters, not --category");
    // Reached only with --folder given, since RunGenerate otherwise comes here only for a
    // category.
    if (given.Categories.empty())
        throw UsageError("option \"--folder\" needs at least one --category");
    FolderRequest request;
    request.Folder = given.Folder;
    request.Categories = given.Categories;
    request.Draws = given.Count.value_or(request.Draws);
    request.Seed = given.Seed;
    return request;
}

} // namespace

// External despite const, thanks to the extern declaration in cli/commands.h.
const std::span<const OptionSpec> kGenerateOptions = kGenerateOptionsList;

int RunGenerate(const ParsedArguments& parsed, const Console& console)
{
    const GenerateArguments given = ToGenerateArguments(parsed);
    if (given.Letters && given.Folder)
        throw UsageError("give either --letters or --folder, not both");
    if (given.Letters)
        return RunLetterGeneration(ToLetterRequest(given), console);
    if (given.Folder || !given.Categories.empty())
        return RunFolderGeneration(ToFolderRequest(given), console);
    throw UsageError("give --letters or --category");
}

} // namespace tamsel::cli
