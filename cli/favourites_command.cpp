#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/message.h"
#include "cli/name_list_places.h"

#include "core/favourites_file.h"
#include "core/name_list_encoding.h"

#include <optional>
#include <string>
#include <vector>

namespace tamsel::cli {
namespace {

enum class Change { Add, Remove };

struct FavouritesRequest {
    std::optional<Change> Action;   // none: print the list
    std::vector<std::string> Names; // UTF-8, as the favourites file holds them
};

std::optional<FavouritesPlace> ThisUsersFavourites()
{
    const std::string dataFolder = ThisUsersDataFolder();
    if (dataFolder.empty())
        return std::nullopt;
    return FavouritesPlaceIn(dataFolder, ThisUsersHome());
}

void CheckName(std::string_view name)
{
    if (FavouriteFromText(name).empty())
        throw UsageError(Concat({"a NAME must not be empty, not ", Quoted(name)}));
    if (name.find_first_of("\r\n") != std::string_view::npos)
        throw UsageError(Concat({"a NAME must be one line, not ", Quoted(name)}));
}

Change ToChange(std::string_view word)
{
    if (word == "add")
        return Change::Add;
    if (word == "remove")
        return Change::Remove;
    throw UsageError(Concat({"unknown favourites command ", Quoted(word), " (use add or remove)"}));
}

FavouritesRequest ToRequest(std::span<const std::string_view> operands)
{
    FavouritesRequest request;
    if (operands.empty())
        return request;
    request.Action = ToChange(operands.front());
    for (std::string_view typed : operands.subspan(1))
        request.Names.push_back(NameListTextToUtf8(typed));
    if (request.Names.empty())
        throw UsageError("missing NAME");
    for (const std::string& name : request.Names)
        CheckName(name);
    return request;
}

// Applies the change to every name; false when a name to remove was not
// there, which is reported and does not stop the others.
bool ApplyChange(const FavouritesRequest& request, FavouriteNames& favourites, const Console& console)
{
    bool allFound = true;
    for (std::string_view name : request.Names) {
        if (*request.Action == Change::Add) {
            favourites.Add(name);
        } else if (!favourites.Remove(name)) {
            ReportError(console.Err, Concat({Quoted(name), " is not among the favourites"}));
            allFound = false;
        }
    }
    return allFound;
}

int ListFavourites(const std::string& path, const Console& console)
{
    FavouriteNames favourites;
    if (const FileError error = LoadFavourites(path, favourites)) {
        ReportError(console.Err, *error);
        return kExitFailure;
    }
    WriteLines(console.Out, favourites.Names());
    return kExitOk;
}

// The change is made under the file's lock, on what the file holds then.
int RunRequest(const FavouritesRequest& request, const FavouritesPlace& place, const Console& console)
{
    if (!request.Action)
        return ListFavourites(place.Path, console);
    bool allFound = true;
    FavouriteNames favourites;
    const FileError error = ChangeFavourites(
        place, favourites, [&](FavouriteNames& current) { allFound = ApplyChange(request, current, console); });
    if (error) {
        ReportError(console.Err, *error);
        return kExitFailure;
    }
    return allFound ? kExitOk : kExitFailure;
}

} // namespace

int RunFavourites(const ParsedArguments& parsed, const Console& console)
{
    const FavouritesRequest request = ToRequest(parsed.Operands);
    const std::optional<FavouritesPlace> place = ThisUsersFavourites();
    if (!place) {
        ReportError(console.Err, "cannot find the favourites file: neither XDG_DATA_HOME nor HOME is set");
        return kExitFailure;
    }
    return RunRequest(request, *place, console);
}

} // namespace tamsel::cli
