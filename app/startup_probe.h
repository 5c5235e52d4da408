#pragma once

#include <QObject>

#include <chrono>

class QWidget;

namespace tamsel::app {

// The resident memory of this process in kB, as the system reports it in
// /proc/self/status; 0 where it does not. The benchmarks read it too.
long ResidentKilobytes();

// For the start-up benchmark (bench/ui): with TAMSEL_EXIT_AFTER_SHOW set,
// once the window is first exposed and painted, prints the time since
// `started` and the resident memory ("startup-ms=... rss-kb=..."), then
// quits. Unset, it does nothing.
class StartupProbe : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    StartupProbe(const QWidget& window, Clock::time_point started);

private:
    void reportAndQuit() const;

    Clock::time_point started_;
};

} // namespace tamsel::app
