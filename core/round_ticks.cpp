#include "core/round_ticks.h"

#include <cmath>

namespace tamsel {

namespace {

// The smallest of 1, 2, 5 times a power of ten that is at least `step`.
double RoundStep(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= step * (1 - 1e-9))
            return factor * power;
    }
    return 10 * power;
}

} // namespace

AxisTicks RoundTicks(double low, double high, int most)
{
    if (most < 1)
        most = 1;
    if (!(high > low))
        high = low + 1;
    AxisTicks ticks;
    ticks.Step = RoundStep((high - low) / most);
    const double first = std::floor(low / ticks.Step + 1e-9);
    const double last = std::ceil(high / ticks.Step - 1e-9);
    for (double i = first; i <= last; ++i)
        ticks.Values.push_back(i * ticks.Step);
    return ticks;
}

} // namespace tamsel
