/*
 * Lists, changes, rates and compares the user's favourites. ToRequest turns the parsed arguments
 * into one FavouritesRequest and throws UsageError for mistakes before any file is opened;
 * RunRequest then reads or changes the file and picks the exit code. The arguments must have been
 * parsed with the table from FavouritesOptions, because "--stars" takes a value for one action
 * only.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/message.h"
#include "cli/name_list_places.h"
#include "cli/numbers.h"

#include "core/favourites_file.h"
#include "core/shortlist_comparison.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tamsel::cli {
namespace {

enum class Action { List, Add, Remove, Rate, Compare };

// Names views the text of the parsed arguments, so a request must not outlive that text.
struct FavouritesRequest {
    Action What = Action::List;
    std::vector<std::string_view> Names; // or the one file to compare with
    bool WithStars = false;              // for List
    int Stars = 0;                       // for Rate
};

constexpr std::string_view kStarsOption = "--stars";

// "--stars" is a switch when listing and takes the number when rating.
const OptionSpec kStarsSwitch[] = {{kStarsOption, false}};
const OptionSpec kStarsValue[] = {{kStarsOption, true}};

// Nullopt when there is no data folder, so that no place is built from an empty path;
// RunFavourites reports it.
std::optional<FavouritesPlace> ThisUsersFavourites()
{
    const std::string dataFolder = ThisUsersDataFolder();
    if (dataFolder.empty())
        return std::nullopt;
    return FavouritesPlaceIn(dataFolder, ThisUsersHome());
}

// Tests the name as FavouriteFromText returns it, so a text that comes back empty is refused even
// if something was typed.
void CheckName(std::string_view name)
{
    if (FavouriteFromText(name).empty())
        throw UsageError(Concat({"a NAME must not be empty, not ", Quoted(name)}));
    // The listing prints one name a line, so a name with a line break would read as two.
    if (name.find_first_of("\r\n") != std::string_view::npos)
        throw UsageError(Concat({"a NAME must be one line, not ", Quoted(name)}));
}

// Words must match exactly. Listing has no word of its own: it is what a call without operands
// means, and "list" is refused as unknown.
Action ToAction(std::string_view word)
{
    if (word == "add")
        return Action::Add;
    if (word == "remove")
        return Action::Remove;
    if (word == "rate")
        return Action::Rate;
    if (word == "compare")
        return Action::Compare;
    throw UsageError(Concat({"unknown favourites command ", Quoted(word), " (use add, remove, rate or compare)"}));
}

// The name is not checked because "--stars" is the one option in both tables; another option there
// would need a check here. The last one wins: "--stars 2 --stars 4" gives 4. As a plain switch it
// yields an empty text, which still differs from nullopt, not given.
std::optional<std::string_view> StarsGiven(const ParsedArguments& parsed)
{
    std::optional<std::string_view> value;
    for (const GivenOption& option : parsed.Options)
        value = option.Value;
    return value;
}

// Needs request.What to be set already, since the action decides what the option means. The switch
// table also lets "--stars" through for add, remove and compare, so it is refused here.
void ReadStars(const ParsedArguments& parsed, FavouritesRequest& request)
{
    const std::optional<std::string_view> stars = StarsGiven(parsed);
    if (request.What == Action::List) {
        request.WithStars = stars.has_value();
    } else if (request.What == Action::Rate) {
        if (!stars)
            throw UsageError("missing --stars N");
        // 0 is a valid rating, so a missing option cannot be told from the number and is caught
        // above.
        request.Stars = ParseNumberInRange(kStarsOption, *stars, 0, kMaxStars);
    } else if (stars) {
        throw UsageError("option \"--stars\" goes with listing or rate only");
    }
}

void ReadOperands(std::span<const std::string_view> operands, FavouritesRequest& request)
{
    // The operand is a path here, so the rules for names do not apply.
    if (request.What == Action::Compare) {
        request.Names.push_back(SingleOperand(operands, "FILE"));
        return;
    }
    request.Names.assign(operands.begin(), operands.end());
    if (request.Names.empty())
        throw UsageError("missing NAME");
    for (std::string_view name : request.Names)
        CheckName(name);
}

// "rate Mia --stars 3" becomes Rate with Names {Mia} and Stars 3. Without operands the request
// keeps its default action, List, and only the stars are read.
FavouritesRequest ToRequest(const ParsedArguments& parsed)
{
    FavouritesRequest request;
    if (!parsed.Operands.empty()) {
        request.What = ToAction(parsed.Operands.front());
        ReadOperands(std::span(parsed.Operands).subspan(1), request);
    }
    ReadStars(parsed, request);
    return request;
}

// Applies the change to every name; false when a name to remove or rate was
// not there, which is reported and does not stop the others.
bool ApplyChange(const FavouritesRequest& request, FavouriteNames& favourites, const Console& console)
{
    bool allFound = true;
    for (std::string_view name : request.Names) {
        bool found = true;
        if (request.What == Action::Add)
            favourites.Add(name);
        else if (request.What == Action::Remove)
            found = favourites.Remove(name);
        else
            found = favourites.Rate(name, request.Stars);
        // Adding leaves `found` true, so add never reports a name or fails here.
        if (!found) {
            ReportError(console.Err, Concat({Quoted(name), " is not among the favourites"}));
            allFound = false;
        }
    }
    return allFound;
}

int ReportFailure(const FileError& error, const Console& console)
{
    ReportError(console.Err, *error);
    return kExitFailure;
}

// No rating gives an empty field, while a rating of 0 gives "0".
std::string StarsField(std::optional<int> stars)
{
    return stars ? std::to_string(*stars) : std::string();
}

int ListFavourites(const std::string& path, bool withStars, const Console& console)
{
    FavouriteNames favourites;
    if (const FileError error = LoadFavourites(path, favourites))
        return ReportFailure(error, console);
    // The same index serves the name and its stars, so both must come from the same unchanged
    // list.
    for (std::size_t i = 0; i < favourites.size(); ++i) {
        const std::string& name = favourites.Names()[i];
        WriteLine(console.Out, withStars ? Concat({name, "\t", std::to_string(favourites.StarsAt(i))}) : name);
    }
    return kExitOk;
}

// Writes part, name, my stars and their stars, as in "both<TAB>Mia<TAB>4<TAB>0". An empty stars
// field keeps its tab, so the columns do not shift.
void WriteCompared(std::string_view part, const std::vector<ComparedName>& names, const Console& console)
{
    for (const ComparedName& name : names)
        WriteLine(console.Out,
                  Concat({part, "\t", name.Name, "\t", StarsField(name.MyStars), "\t", StarsField(name.TheirStars)}));
}

// Both lists are only read.
int CompareWith(const std::string& myPath, std::string_view theirPath, const Console& console)
{
    FavouriteNames mine;
    if (const FileError error = LoadFavourites(myPath, mine))
        return ReportFailure(error, console);
    // Both lists are loaded before the first line is written, so a failed load leaves no partial
    // result on Out.
    FavouriteNames theirs;
    if (const FileError error = LoadShortlist(std::string(theirPath), theirs))
        return ReportFailure(error, console);
    const ShortlistComparison compared = CompareShortlists(mine, theirs);
    WriteCompared("both", compared.Both, console);
    WriteCompared("mine", compared.OnlyMine, console);
    WriteCompared("theirs", compared.OnlyTheirs, console);
    return kExitOk;
}

// A change is made under the file's lock, on what the file holds then.
int RunRequest(const FavouritesRequest& request, const FavouritesPlace& place, const Console& console)
{
    if (request.What == Action::List)
        return ListFavourites(place.Path, request.WithStars, console);
    if (request.What == Action::Compare)
        return CompareWith(place.Path, request.Names.front(), console);
    // Set from inside the callback, because ChangeFavourites itself returns only a file error.
    bool allFound = true;
    FavouriteNames favourites;
    const FileError error = ChangeFavourites(
        place, favourites, [&](FavouriteNames& current) { allFound = ApplyChange(request, current, console); });
    if (error)
        return ReportFailure(error, console);
    // One name not found is enough for exit code 1, though the other names were still handled.
    return allFound ? kExitOk : kExitFailure;
}

} // namespace

// Has to run before the parse, which needs to know whether "--stars" takes a value. It looks at
// raw arguments, so "rate" must come before a separate number: in "--stars 4 rate Mia" the first
// word without a dash is "4".
std::span<const OptionSpec> FavouritesOptions(std::span<const std::string_view> arguments)
{
    const auto command =
        std::ranges::find_if(arguments, [](std::string_view argument) { return !argument.starts_with('-'); });
    if (command != arguments.end() && *command == "rate")
        return kStarsValue;
    return kStarsSwitch;
}

int RunFavourites(const ParsedArguments& parsed, const Console& console)
{
    // Comes before the search for the file, so a wrong call is reported as such even when no data
    // folder is known.
    const FavouritesRequest request = ToRequest(parsed);
    const std::optional<FavouritesPlace> place = ThisUsersFavourites();
    if (!place) {
        ReportError(console.Err, "cannot find the favourites file: neither XDG_DATA_HOME nor HOME is set");
        return kExitFailure;
    }
    return RunRequest(request, *place, console);
}

} // namespace tamsel::cli
