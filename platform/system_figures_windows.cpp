/*
 * Answers each figure with one direct Win32 call and keeps nothing between calls; a failed memory
 * query reads as 0 percent, a failed power query as kNoBatteryFigure.
 */
#include "platform/system_figures_windows.h"

#include <windows.h>

namespace tamsel::platform {

int WindowsSystemFigures::MemoryLoadPercent()
{
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx fails unless the structure's size is filled in beforehand.
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return 0;
    return static_cast<int>(status.dwMemoryLoad);
}

int WindowsSystemFigures::BatteryChargePercent()
{
    // The system reports 255 itself when it knows no charge.
    SYSTEM_POWER_STATUS status{};
    if (!GetSystemPowerStatus(&status))
        return kNoBatteryFigure;
    return status.BatteryLifePercent;
}

std::uint64_t WindowsSystemFigures::UptimeMilliseconds()
{
    return GetTickCount64();
}

std::unique_ptr<SystemFigures> MakeSystemFigures()
{
    return std::make_unique<WindowsSystemFigures>();
}

} // namespace tamsel::platform
