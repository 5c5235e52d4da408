#pragma once

// Where a chart puts the marks of an axis: at round numbers (1, 2 or 5 times
// a power of ten apart), covering a range with a few of them.

#include <vector>

namespace tamsel {

struct AxisTicks {
    double Step = 1;
    std::vector<double> Values; // from the first mark at or below `low` to the first at or above `high`
};

// Marks for the range [low, high], at most `most` steps apart from end to
// end (at least 1). An empty range counts as [low, low + 1].
AxisTicks RoundTicks(double low, double high, int most);

} // namespace tamsel
