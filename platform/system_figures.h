#pragma once

#include <cstdint>

namespace tamsel::platform {

constexpr int kNoBatteryFigure = 255;

// The machine figures the status bar shows; each call reads them afresh and
// must not block.
class SystemFigures {
public:
    virtual ~SystemFigures() = default;
    // Percentage of physical memory in use, 0 to 100.
    virtual int MemoryLoadPercent() = 0;
    // Remaining battery charge, 0 to 100, or kNoBatteryFigure.
    virtual int BatteryChargePercent() = 0;
    // Milliseconds since the system started.
    virtual std::uint64_t UptimeMilliseconds() = 0;
};

} // namespace tamsel::platform
