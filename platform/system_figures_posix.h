#pragma once

#include "platform/system_figures.h"

#include <optional>
#include <string>
#include <string_view>

namespace tamsel::platform {

// The figures from Linux's /proc and /sys. The roots can be pointed elsewhere
// for tests.
class PosixSystemFigures : public SystemFigures {
public:
    explicit PosixSystemFigures(std::string meminfoFile = "/proc/meminfo",
                                std::string powerSupplyFolder = "/sys/class/power_supply");

    int MemoryLoadPercent() override;
    int BatteryChargePercent() override;
    std::uint64_t UptimeMilliseconds() override;

private:
    std::string meminfoFile_;
    std::string powerSupplyFolder_;
};

// Memory in use, in percent, from the text of /proc/meminfo; nothing when the
// text gives no total.
std::optional<int> MemoryLoadFromMeminfo(std::string_view meminfo);

// The mean charge of the batteries under a power-supply folder, or
// kNoBatteryFigure when it holds none that reports a charge.
int BatteryChargeFromPowerSupply(const std::string& folder);

} // namespace tamsel::platform
