#include "core/favourites_order.h"

#include <algorithm>
#include <numeric>

namespace tamsel {

// The list stands in the name order: a stable sort by stars keeps it among
// equal stars.
std::vector<std::size_t> PlacesByStars(const FavouriteNames& favourites)
{
    std::vector<std::size_t> places(favourites.size());
    std::iota(places.begin(), places.end(), std::size_t{0});
    std::ranges::stable_sort(
        places, [&favourites](std::size_t a, std::size_t b) { return favourites.StarsAt(a) > favourites.StarsAt(b); });
    return places;
}

} // namespace tamsel
