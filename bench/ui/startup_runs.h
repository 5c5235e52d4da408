#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace tamsel::bench::ui {

// One start of a program, up to its first window shown.
struct StartupSample {
    double LaunchMs = 0; // from starting the process until its report line arrived
    double MainMs = 0;   // as the program measured it, from main()'s entry
    double CpuMs = 0;    // user and system time of the whole process, exit included
    long ResidentKb = 0;
};

struct ProgramRuns {
    QString Name;
    QString Path;
    QStringList Arguments;
    std::vector<StartupSample> Samples;
    QString Error; // why the last start failed, if one did
};

// What every start gets: the window platform (offscreen, or "xcb" for the X
// server of DISPLAY), the exit-after-show hook, and a configuration folder of
// its own that says "do not show the donate dialog", so the user's own
// settings are neither read nor written.
class StartupEnvironment {
public:
    explicit StartupEnvironment(const QString& platform);

    bool IsReady() const { return ready_; }
    const QProcessEnvironment& Environment() const { return environment_; }

private:
    QTemporaryDir configHome_;
    QProcessEnvironment environment_;
    bool ready_ = false;
};

// `runs` starts of each program, taking turns so that both see the same
// machine load; one start of each before them warms the file caches.
void StartInTurn(const QProcessEnvironment& environment, int runs, std::vector<ProgramRuns>& programs);

} // namespace tamsel::bench::ui
