// Starts the program, the bare-window baseline and the bare window with a
// line of text in turn, each until its first window is painted (offscreen,
// or on an X server), and prints their start-up times and resident memory
// side by side. The exit code is 0 whether or not the
// targets are met, 1 when a start could not be measured at all.
#include "bench/ui/startup_report.h"
#include "bench/ui/startup_runs.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace {

struct Options {
    int Runs = 10;
    QString Program;
    QString Bare;
    QString Platform;
};

Options ParseOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Start-up time and memory of tamsel beside a bare Qt window");
    parser.addHelpOption();
    const QCommandLineOption runs("runs", "Starts of each program (default 10).", "count", "10");
    const QCommandLineOption program("program", "The program to measure.", "path", TAMSEL_PROGRAM_PATH);
    const QCommandLineOption bare("bare", "The bare-window baseline.", "path", TAMSEL_BARE_WINDOW_PATH);
    const QCommandLineOption platform("platform", "The window platform: offscreen (default), or xcb for DISPLAY.",
                                      "name", "offscreen");
    parser.addOptions({runs, program, bare, platform});
    parser.process(application);
    return {std::max(1, parser.value(runs).toInt()), parser.value(program), parser.value(bare), parser.value(platform)};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const Options options = ParseOptions(application);
    const tamsel::bench::ui::StartupEnvironment environment(options.Platform);
    if (!environment.IsReady()) {
        std::cerr << "cannot prepare a temporary configuration folder\n";
        return 1;
    }
    std::vector<tamsel::bench::ui::ProgramRuns> programs{
        {"tamsel", options.Program, {}, {}, {}},
        {"tamsel_bare_window", options.Bare, {}, {}, {}},
        {"tamsel_bare_window --text", options.Bare, {"--text"}, {}, {}}};
    tamsel::bench::ui::StartInTurn(environment.Environment(), options.Runs, programs);
    tamsel::bench::ui::PrintStartupReport(std::cout, options.Platform, programs[0], programs[1], programs[2]);
    return programs[0].Samples.empty() || programs[1].Samples.empty() ? 1 : 0;
}
