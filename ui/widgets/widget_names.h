#pragma once

// The object names of the controls that several pages share: the
// popularity at a glance and the spellings line beside a meaning, and the commands of a name list's
// menu. Fixed by the product: the tests, the screenshot taker and the
// benchmarks find the controls by them.
namespace tamsel::ui::widget_names {

inline constexpr char kPopularityGlance[] = "PopularityGlance";
inline constexpr char kPopularityTrendLine[] = "PopularityTrendLine";
inline constexpr char kPopularityFigures[] = "PopularityFigures";
inline constexpr char kSpellingsLine[] = "SpellingsLine";
inline constexpr char kSpellingLink[] = "SpellingLink";
inline constexpr char kAddToFavourites[] = "AddToFavourites";
inline constexpr char kShowPopularity[] = "ShowPopularity";

} // namespace tamsel::ui::widget_names
