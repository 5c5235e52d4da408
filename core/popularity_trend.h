#pragma once

// The trend rule. A name's trend over a span is how its share of the births
// of its sex changed from the span's first year to its last: the share in
// the last year over the share in the first. Births under 5 (a year without
// records, since the records leave those out) count as 5, so that a name's
// first records do not look like an endless rise. A name with no births in
// either year has no trend.
//   rising  - the share grew to at least kRisingRatio times (+25 %)
//   falling - it shrank to at most kFallingRatio times (-20 %, the inverse)
//   steady  - in between

#include "core/popularity_filter.h"
#include "core/popularity_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

inline constexpr double kRisingRatio = 1.25;
inline constexpr double kFallingRatio = 1.0 / kRisingRatio;
inline constexpr long kLeastCountedBirths = 5;

// Births of a name and all births of its sex (or sexes), in one year.
struct YearBirths {
    long births = 0;
    long all = 0;
};

// The share's growth from `start` to `end`; nothing when neither year has
// births of the name or a year has no births at all.
std::optional<double> ShareRatio(YearBirths start, YearBirths end) noexcept;

// Rising, Falling or Steady; Any for a name without a trend.
Trend TrendOf(std::optional<double> ratio) noexcept;

// The change as a text: "+245%", "-40%", "+0%" (whole percent, rounded).
std::string ChangeText(double ratio);

struct ChangedName {
    std::string_view name; // as the records spell it
    double ratio;
};

// The names of a sex rising (falling) over `span` years up to `year`, the
// fastest first, at most `count`; names of equal change in name order.
std::vector<ChangedName> RisingNames(int year, Sex sex, int span, std::size_t count);
std::vector<ChangedName> FallingNames(int year, Sex sex, int span, std::size_t count);

} // namespace tamsel
