/*
 * Measures how a name's share of births changed between two years and lists the names that rose or
 * fell most. ChangedNames runs each record of a sex through ShareRatio and TrendOf, and the two
 * public lists sort what it keeps and cut it to length.
 */
#include "core/popularity_trend.h"

#include "core/popularity_grid.h"

#include <algorithm>
#include <cmath>

namespace tamsel {
namespace {

double CountedShare(YearBirths year) noexcept
{
    // The caller must have made sure that `all` is above 0. The floor of 5 also keeps the share
    // above 0, so it can be divided by.
    return static_cast<double>(std::max(year.births, kLeastCountedBirths)) / static_cast<double>(year.all);
}

// `wanted` must not be Any: that is the trend of an empty ratio, which is read below. If either
// year lies outside the data, its total is 0 and the list comes back empty.
std::vector<ChangedName> ChangedNames(int year, Sex sex, int span, Trend wanted)
{
    const PopularityGrid& grid = PopularityGrid::Get();
    const YearBirths startAll{0, RecordedBirths(year - span, sex)};
    const YearBirths endAll{0, RecordedBirths(year, sex)};
    std::vector<ChangedName> names;
    for (std::size_t record = 0; record < grid.RecordCount(); ++record) {
        if (grid.SexOf(record) != sex)
            continue;
        const std::optional<double> ratio =
            ShareRatio({grid.Births(record, year - span), startAll.all}, {grid.Births(record, year), endAll.all});
        if (TrendOf(ratio) == wanted)
            names.push_back({grid.NameOf(record), *ratio});
    }
    return names;
}

std::vector<ChangedName> FirstOf(std::vector<ChangedName> names, std::size_t count)
{
    if (names.size() > count)
        names.resize(count);
    return names;
}

} // namespace

std::optional<double> ShareRatio(YearBirths start, YearBirths end) noexcept
{
    if ((start.births <= 0 && end.births <= 0) || start.all <= 0 || end.all <= 0)
        return std::nullopt;
    // With equal totals, going from 0 to 50 births counts as 5 to 50, a ratio of 10.
    return CountedShare(end) / CountedShare(start);
}

Trend TrendOf(std::optional<double> ratio) noexcept
{
    if (!ratio)
        return Trend::Any;
    if (*ratio >= kRisingRatio)
        return Trend::Rising;
    if (*ratio <= kFallingRatio)
        return Trend::Falling;
    return Trend::Steady;
}

std::string ChangeText(double ratio)
{
    // Rounds to the nearest whole percent: 0.996 gives -0.4, then 0, shown as "+0%". A negative
    // number brings its own minus sign.
    const long percent = std::lround((ratio - 1.0) * 100.0);
    std::string text = std::to_string(percent);
    if (percent >= 0)
        text.insert(text.begin(), '+');
    text.push_back('%');
    return text;
}

std::vector<ChangedName> RisingNames(int year, Sex sex, int span, std::size_t count)
{
    std::vector<ChangedName> names = ChangedNames(year, sex, span, Trend::Rising);
    // The names arrive in name order, and a stable sort keeps that order among equal ratios.
    std::ranges::stable_sort(names, std::ranges::greater{}, &ChangedName::ratio);
    return FirstOf(std::move(names), count);
}

std::vector<ChangedName> FallingNames(int year, Sex sex, int span, std::size_t count)
{
    std::vector<ChangedName> names = ChangedNames(year, sex, span, Trend::Falling);
    // Ascending, as the smallest ratio is the steepest fall.
    std::ranges::stable_sort(names, {}, &ChangedName::ratio);
    return FirstOf(std::move(names), count);
}

} // namespace tamsel
