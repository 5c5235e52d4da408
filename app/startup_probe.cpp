/*
 * Measures the time from the clock reading passed in to a call queued at the window's first
 * exposure, prints it with the resident memory, and quits.
 */
#include "app/startup_probe.h"

#include "app/first_exposure.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <string>

namespace tamsel::app {

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    // Looks for the line that begins with the label; stol skips blanks and stops at the unit, so
    // "VmRSS:   51200 kB" gives 51200.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

StartupProbe::StartupProbe(const QWidget& window, Clock::time_point started) : started_(started)
{
    if (!qEnvironmentVariableIsSet("TAMSEL_EXIT_AFTER_SHOW"))
        return;
    // Queued, so that the window paints first.
    new FirstExposure(
        window, [this] { QTimer::singleShot(0, this, &StartupProbe::reportAndQuit); }, this);
}

void StartupProbe::reportAndQuit() const
{
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started_;
    std::printf("startup-ms=%.2f rss-kb=%ld\n", elapsed.count(), ResidentKilobytes());
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace tamsel::app
