#pragma once

#include "core/favourite_names.h"

#include <cstddef>
#include <vector>

namespace tamsel {

// The places in `favourites` of its names ordered by their stars, most
// first, and names of equal stars in the name order.
std::vector<std::size_t> PlacesByStars(const FavouriteNames& favourites);

} // namespace tamsel
