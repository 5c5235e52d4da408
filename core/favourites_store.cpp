/*
 * Keeps a list in memory and a queue of changes beside it, and brings both together with a file on
 * disk. Add, Remove and Rate turn names into changes and hand them to Make, which queues them
 * before touching the file. The queue is replayed, oldest first, on whatever was just read, both
 * in Reload and inside Make. It is emptied only once a write has succeeded.
 */
#include "core/favourites_store.h"

#include <algorithm>
#include <iterator>

namespace tamsel {
namespace {

template <typename Change>
std::vector<Change> ChangesOf(std::span<const std::string> names, typename Change::Kind what, int stars = 0)
{
    std::vector<Change> changes;
    for (const std::string& name : names)
        changes.push_back({what, name, stars});
    return changes;
}

} // namespace

FileError FavouritesStore::Reload()
{
    // Read into a separate list, so that a failed load leaves names_ untouched.
    FavouriteNames loaded;
    if (FileError error = LoadFavourites(place_.Path, loaded))
        return error;
    ApplyUnsaved(loaded);
    names_ = std::move(loaded);
    return {};
}

FileError FavouritesStore::Add(std::span<const std::string> names)
{
    return Make(ChangesOf<Change>(names, Change::Kind::Add));
}

FileError FavouritesStore::Remove(std::span<const std::string> names)
{
    return Make(ChangesOf<Change>(names, Change::Kind::Remove));
}

FileError FavouritesStore::Rate(std::span<const std::string> names, int stars)
{
    return Make(ChangesOf<Change>(names, Change::Kind::Rate, stars));
}

FileError FavouritesStore::Make(std::vector<Change> changes)
{
    std::ranges::move(changes, std::back_inserter(unsaved_));
    // Moving the elements out leaves changes.size() as it was, so this is just the new tail: with
    // 2 changes waiting and 3 added, the last 3 of 5.
    const std::span<const Change> made = std::span(unsaved_).last(changes.size());
    bool changedTheFile = false;
    const FileError error = ChangeFavourites(place_, names_, [this, &changedTheFile](FavouriteNames& current) {
        ApplyUnsaved(current);
        changedTheFile = true;
    });
    // Without the file the change is shown on the list as it stood.
    if (!changedTheFile) {
        for (const Change& change : made)
            Apply(change, names_);
    }
    if (!error)
        unsaved_.clear();
    return error;
}

void FavouritesStore::ApplyUnsaved(FavouriteNames& names) const
{
    for (const Change& change : unsaved_)
        Apply(change, names);
}

void FavouritesStore::Apply(const Change& change, FavouriteNames& names)
{
    switch (change.What) {
    case Change::Kind::Add:
        names.Add(change.Name);
        break;
    case Change::Kind::Remove:
        names.Remove(change.Name);
        break;
    case Change::Kind::Rate:
        names.Rate(change.Name, change.Stars);
        break;
    }
}

} // namespace tamsel
