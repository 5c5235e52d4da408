#include "core/favourites_store.h"

#include "core/favourites_file.h"

namespace tamsel {
namespace {

template <typename Change> std::vector<Change> ChangesOf(std::span<const std::string> names, bool adds)
{
    std::vector<Change> changes;
    for (const std::string& name : names)
        changes.push_back({adds, name});
    return changes;
}

} // namespace

FileError FavouritesStore::Reload()
{
    FavouriteNames loaded;
    if (FileError error = LoadFavourites(path_, loaded))
        return error;
    for (const Change& change : unsaved_)
        Apply(change, loaded);
    names_ = std::move(loaded);
    return {};
}

FileError FavouritesStore::Add(std::span<const std::string> names)
{
    return Make(ChangesOf<Change>(names, true));
}

FileError FavouritesStore::Remove(std::span<const std::string> names)
{
    return Make(ChangesOf<Change>(names, false));
}

FileError FavouritesStore::Make(std::vector<Change> changes)
{
    const FileError readError = Reload();
    for (Change& change : changes) {
        Apply(change, names_);
        unsaved_.push_back(std::move(change));
    }
    if (readError)
        return readError;
    if (FileError writeError = SaveFavourites(path_, names_))
        return writeError;
    unsaved_.clear();
    return {};
}

void FavouritesStore::Apply(const Change& change, FavouriteNames& names)
{
    if (change.Adds)
        names.Add(change.Name);
    else
        names.Remove(change.Name);
}

} // namespace tamsel
