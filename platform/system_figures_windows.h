#pragma once

#include "platform/system_figures.h"

namespace tamsel::platform {

// The figures from the Win32 memory, power and tick-count services.
class WindowsSystemFigures : public SystemFigures {
public:
    int MemoryLoadPercent() override;
    int BatteryChargePercent() override;
    std::uint64_t UptimeMilliseconds() override;
};

} // namespace tamsel::platform
