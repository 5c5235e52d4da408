// Built with the Windows cross compiler to keep the Win32 system figures
// compiling and linking; run on Windows it prints the three figures.
#include "platform/windows_system_figures.h"

#include <cstdio>

int main()
{
    tamsel::platform::WindowsSystemFigures figures;
    std::printf("memory %d%%, battery %d%%, uptime %llu ms\n", figures.MemoryLoadPercent(),
                figures.BatteryChargePercent(), static_cast<unsigned long long>(figures.UptimeMilliseconds()));
    return 0;
}
