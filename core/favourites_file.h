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
FavouritesPlace FavouritesPlaceIn(std::string_view dataFolder, std::string_view home);

// Reads the favourites file into `favourites`. A missing file is an empty
// list, as on the first run. On any other failure `favourites` keeps what it
// held and the error names the file and the reason.
FileError LoadFavourites(const std::string& path, FavouriteNames& favourites);

// Replaces the favourites file atomically (UTF-8, LF), making its missing
// folders first; what is made new is readable by its owner alone.
FileError SaveFavourites(const FavouritesPlace& place, const FavouriteNames& favourites);

// One read-change-write of the favourites file under its lock, so that
// programs changing it at once lose none of each other's names. `change` is
// called on what the file holds once the lock is had; `favourites` is then
// what was written, or what was to be written when the write failed. When
// the lock or the file cannot be had, `change` is not called and
// `favourites` keeps what it held.
FileError ChangeFavourites(const FavouritesPlace& place, FavouriteNames& favourites,
                           const std::function<void(FavouriteNames&)>& change);

} // namespace tamsel
