#pragma once

#include "core/atomic_file.h"
#include "core/favourite_names.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tamsel {

// A favourites file is a short list typed or gathered by hand; anything
// larger is not one.
constexpr std::size_t kMaxFavouritesFileBytes = 4u * 1024 * 1024;

// How long a change waits for another program to finish its own.
constexpr std::chrono::milliseconds kFavouritesLockWait{3000};

// Where a user's favourites are kept, and what may be made on the way there.
struct FavouritesPlace {
    std::string Path;       // the favourites file
    std::string DataFolder; // the per-user data folder it lies in; empty: no folder is made
    std::string Home;       // the user's home folder, which is never made

    // The lock file every change takes first, beside the favourites file.
    std::string LockPath() const;
};

// The favourites file under a per-user data folder ($XDG_DATA_HOME, or
// ~/.local/share): "<dataFolder>/Korvel/Tamsel/Favourites.txt".
std::string FavouritesPathIn(std::string_view dataFolder);
// Without a data folder (no home and no XDG_DATA_HOME) the place is none:
// its Path is empty, nothing is read there and no change is made.
FavouritesPlace FavouritesPlaceIn(std::string_view dataFolder, std::string_view home);

// The reason a change of the favourites fails where there is no place.
constexpr std::string_view kNoFavouritesPlace =
    "Cannot find the favourites file: neither XDG_DATA_HOME nor HOME is set.";

// Reads the favourites file into `favourites`. A missing file is an empty
// list, as on the first run. On any other failure `favourites` keeps what it
// held and the error names the file and the reason.
FileError LoadFavourites(const std::string& path, FavouriteNames& favourites);
// The same for the favourites of a place, whose folders inside the data
// folder must first pass CheckOwnFolders; no place is an empty list.
FileError LoadFavourites(const FavouritesPlace& place, FavouriteNames& favourites);

// Replaces the favourites file atomically (UTF-8, LF), making its missing
// folders first; what is made new is readable by its owner alone.
FileError SaveFavourites(const FavouritesPlace& place, const FavouriteNames& favourites);

// What became of a change of the favourites file.
struct FavouritesChange {
    FileError Error;
    // The changed list would pass kMaxFavouritesFileBytes, so that no reader
    // would take the file again: nothing was written.
    bool Refused = false;
};

// One read-change-write of the favourites file under its lock, so that
// programs changing it at once lose none of each other's names. `change` is
// called on what the file holds once the lock is had; `favourites` is then
// what was written, or what was to be written when the write failed. A
// change that would make the file larger than kMaxFavouritesFileBytes is
// refused with "Cannot write file "<path>". The file would be larger than
// <limit> bytes.", and `favourites` is what the file holds. When the lock or
// the file cannot be had, `change` is not called and `favourites` keeps what
// it held.
FavouritesChange ChangeFavourites(const FavouritesPlace& place, FavouriteNames& favourites,
                                  const std::function<void(FavouriteNames&)>& change);

} // namespace tamsel
