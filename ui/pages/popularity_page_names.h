#pragma once

// The object names of the Popularity page and its controls, fixed by the
// product: the tests, the screenshot taker and the benchmarks find the
// controls by them.
namespace tamsel::ui::popularity_page_names {

inline constexpr char kPage[] = "shtPopularity";
inline constexpr char kNamesLabel[] = "PopularityNamesLabel";
inline constexpr char kNames[] = "PopularityNames";
// The same name as the "Show Popularity" command of the name lists' menus.
inline constexpr char kShowButton[] = "ShowPopularity";
inline constexpr char kBirths[] = "PopularityBirths";
inline constexpr char kShare[] = "PopularityShare";
inline constexpr char kBoys[] = "PopularityBoys";
inline constexpr char kGirls[] = "PopularityGirls";
inline constexpr char kBoth[] = "PopularityBoth";
inline constexpr char kChart[] = "PopularityChart";
inline constexpr char kSummaryLabel[] = "PopularitySummaryLabel";
inline constexpr char kSummary[] = "PopularitySummary";
inline constexpr char kCopyButton[] = "CopyChart";
inline constexpr char kSaveButton[] = "SaveChart";

// The year's lists beside the chart.
inline constexpr char kYearNameLists[] = "PopularityYearLists";
inline constexpr char kListsYearLabel[] = "PopularityListsYearLabel";
inline constexpr char kListsYear[] = "PopularityListsYear";
inline constexpr char kListsSexLabel[] = "PopularityListsSexLabel";
inline constexpr char kListsSex[] = "PopularityListsSex";
inline constexpr char kTopListLabel[] = "PopularityTopLabel";
inline constexpr char kTopList[] = "PopularityTop";
inline constexpr char kRisingListLabel[] = "PopularityRisingLabel";
inline constexpr char kRisingList[] = "PopularityRising";

} // namespace tamsel::ui::popularity_page_names
