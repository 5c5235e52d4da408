#pragma once

// What the search asks of a name's U.S. births: a rank band in a year, a
// trend over the years before it, and the order of the results. Names count
// for the sexes their meaning's gender tags name (see core/entry_popularity.h).

namespace tamsel {

enum class RankBand {
    Any,
    Top,          // among the TopCount most given of its sex in the year
    OutsideTop,   // not among them (names without records included)
    NeverTop1000, // never among the 1,000 most given of any year
    NoRecords,    // no U.S. records at all
};

enum class Trend { Any, Rising, Falling, Steady };

enum class ResultOrder {
    Name,   // name order; Sounds Like keeps its closeness order
    Births, // most given in the year first
    Rise,   // fastest rising over the span first
};

// The rank bands' choices of N and the default span of the trend.
inline constexpr int kTopCounts[] = {10, 100, 500, 1000};
inline constexpr int kDefaultTopCount = 500;
inline constexpr int kDefaultTrendSpan = 10;

struct PopularityFilter {
    RankBand Band = RankBand::Any;
    int TopCount = kDefaultTopCount;
    int Year = 0; // 0: the last year of the records
    Trend Direction = Trend::Any;
    int Span = kDefaultTrendSpan; // years back from Year
    ResultOrder Order = ResultOrder::Name;

    // Whether the filter can leave any name out.
    bool Narrows() const { return Band != RankBand::Any || Direction != Trend::Any; }
    bool operator==(const PopularityFilter&) const = default;
};

// The year a filter means (its own, or the records' last) and the first year
// of its span, kept within the records.
int FilterYear(const PopularityFilter& filter) noexcept;
int SpanStartYear(const PopularityFilter& filter) noexcept;

} // namespace tamsel
