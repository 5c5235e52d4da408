#pragma once

// The object names of the Favourites page and its controls, fixed by the
// product: the tests, the screenshot taker and the benchmarks find the
// controls by them.
namespace tamsel::ui::favourites_page_names {

inline constexpr char kPage[] = "shtFavourites";
inline constexpr char kListLabel[] = "FavouritesLabel";
inline constexpr char kList[] = "FavouriteList";
inline constexpr char kMeaningLabel[] = "FavouriteMeaningLabel";
inline constexpr char kMeaning[] = "FavouriteMeaning";
inline constexpr char kRemoveButton[] = "FavouriteRemove";
inline constexpr char kSaveAsButton[] = "FavouriteSaveAs";
inline constexpr char kCopyButton[] = "FavouriteCopy";
inline constexpr char kSortByStars[] = "FavouriteSortByStars";
inline constexpr char kCompareButton[] = "FavouriteCompare";

} // namespace tamsel::ui::favourites_page_names
