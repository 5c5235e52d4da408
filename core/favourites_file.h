#pragma once

#include "core/atomic_file.h"
#include "core/favourite_names.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tamsel {

// A favourites file is a short list typed or gathered by hand; anything
// larger is not one.
constexpr std::size_t kMaxFavouritesFileBytes = 4u * 1024 * 1024;

// The favourites file under a per-user data folder ($XDG_DATA_HOME, or
// ~/.local/share): "<dataFolder>/Korvel/Tamsel/Favourites.txt".
std::string FavouritesPathIn(std::string_view dataFolder);

// Reads the favourites file into `favourites`. A missing file is an empty
// list, as on the first run. On any other failure `favourites` keeps what it
// held and the error names the file and the reason.
FileError LoadFavourites(const std::string& path, FavouriteNames& favourites);

// Replaces the favourites file atomically (UTF-8, LF), making its missing
// folders first, readable only by their owner.
FileError SaveFavourites(const std::string& path, const FavouriteNames& favourites);

} // namespace tamsel
