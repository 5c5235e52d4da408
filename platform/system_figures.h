#pragma once

#include <cstdint>
#include <memory>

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

// The figures of the system the program runs on, from the one of
// system_figures_posix.cpp and system_figures_windows.cpp that the build
// picks.
std::unique_ptr<SystemFigures> MakeSystemFigures();

} // namespace tamsel::platform
