/*
 * Checks how a range and a wished number of steps turn into axis marks: a round step, and its
 * multiples from the low end to at or above the high end.
 */
#include "core/round_ticks.h"

#include <gtest/gtest.h>

#include <vector>

namespace tamsel {
namespace {

struct TicksCase {
    const char* what;
    double low, high;
    // Upper limit on the steps: 22164 / 5 is 4432.8, which rises to the round step 5000; 0 counts
    // as one step.
    int most;
    double step;
    std::vector<double> values;
};

TEST(RoundTicks, MarksStandAtRoundNumbersCoveringTheRange)
{
    const TicksCase cases[] = {
        {"births of a top name", 0, 22164, 5, 5000, {0, 5000, 10000, 15000, 20000, 25000}},
        {"exactly round top", 0, 20000, 4, 5000, {0, 5000, 10000, 15000, 20000}},
        {"a rare name", 0, 6, 5, 2, {0, 2, 4, 6}},
        {"shares below one", 0, 0.37, 4, 0.1, {0, 0.1, 0.2, 0.3, 0.4}},
        {"the years", 1880, 2024, 8, 20, {1880, 1900, 1920, 1940, 1960, 1980, 2000, 2020, 2040}},
        {"an empty range", 0, 0, 5, 0.2, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        {"no steps asked", 0, 10, 0, 10, {0, 10}},
    };
    for (const TicksCase& c : cases) {
        SCOPED_TRACE(c.what);
        const AxisTicks ticks = RoundTicks(c.low, c.high, c.most);
        EXPECT_DOUBLE_EQ(ticks.Step, c.step);
        ASSERT_EQ(ticks.Values.size(), c.values.size());
        // Compared with a tolerance, as 3 * 0.1 is not exactly 0.3 in binary.
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(ticks.Values[i], c.values[i], 1e-9);
    }
}

} // namespace
} // namespace tamsel
