/*
 * Starts programs one at a time as child processes and makes a sample from the line each prints
 * once its window is shown. StartOnce times the arrival of that line, then waits for the exit,
 * because the processor time can be read only after that. A failed start leaves a message in Error
 * and adds no sample. The StartupEnvironment must outlive the starts, since its temporary folder
 * is removed with it.
 */
#include "bench/ui/startup_runs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <optional>

#include <sys/resource.h>

namespace tamsel::bench::ui {
namespace {

// Limits each wait separately: for further output, and again for the exit.
constexpr int kStartTimeoutMs = 30000;

// The value that turns the donate dialog off, as the program stores it.
constexpr char kNoDonateDialogIni[] = "[Software]\nKorvel\\Support\\27=0\n";

bool WriteNoDonateDialog(const QString& configHome)
{
    if (!QDir(configHome).mkpath("Korvel"))
        return false;
    QFile ini(configHome + "/Korvel/registry.ini");
    // sizeof counts the closing zero, which is not written, hence the - 1; a short write counts as
    // failure.
    return ini.open(QIODevice::WriteOnly) && ini.write(kNoDonateDialogIni) == qint64(sizeof kNoDonateDialogIni - 1);
}

// Leaves CpuMs at 0; StartOnce fills it in after the exit.
std::optional<StartupSample> ParseReport(const QByteArray& line, double launchMs)
{
    // "startup-ms=123.4 rss-kb=45678" gives 123.4 for MainMs and 45678 for ResidentKb.
    static const QRegularExpression report(R"(startup-ms=([0-9.]+) rss-kb=([0-9]+))");
    const QRegularExpressionMatch match = report.match(QString::fromLatin1(line));
    if (!match.hasMatch())
        return std::nullopt;
    return StartupSample{
        .LaunchMs = launchMs, .MainMs = match.captured(1).toDouble(), .ResidentKb = match.captured(2).toLong()};
}

// The time until the report line arrives, or nullopt when it does not.
std::optional<double> WaitForReportLine(QProcess& process, const QElapsedTimer& clock)
{
    // New output may be just part of a line, so this waits again until a whole one can be read.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(kStartTimeoutMs))
            return std::nullopt;
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The processor time of the children reaped so far; QProcess reaps each one.
double ChildrenCpuMs()
{
    // Covers children already waited for, as a running total. A difference of two readings
    // therefore belongs to one start only while no other child ends in between.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& time) {
        // 2 s and 500,000 µs make 2500 ms.
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// A program that could not start has written nothing, so Qt's own message is used; otherwise the
// last 300 characters of its error output are kept.
QString Failure(QProcess& process, const QString& what)
{
    if (process.error() == QProcess::FailedToStart)
        return process.errorString();
    return what + ": " + QString::fromLocal8Bit(process.readAllStandardError()).trimmed().right(300);
}

std::optional<StartupSample> StartOnce(const QProcessEnvironment& environment, ProgramRuns& runs)
{
    const double cpuBefore = ChildrenCpuMs();
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(runs.Path, runs.Arguments);
    const std::optional<double> launchMs = WaitForReportLine(process, clock);
    if (!launchMs) {
        // The "30 s" in the text repeats kStartTimeoutMs; change them together.
        runs.Error = Failure(process, "no window within 30 s (a dialog?)");
        process.kill();
        // Reaps the killed child now, so that its processor time is not added to the next start's.
        process.waitForFinished();
        return std::nullopt;
    }
    std::optional<StartupSample> sample = ParseReport(process.readLine(), *launchMs);
    // Must come before the second ChildrenCpuMs(), which cannot see a child that has not been
    // reaped.
    if (!process.waitForFinished(kStartTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    if (!sample)
        runs.Error = Failure(process, "no report line");
    else
        sample->CpuMs = ChildrenCpuMs() - cpuBefore;
    return sample;
}

} // namespace

StartupEnvironment::StartupEnvironment(const QString& platform) : environment_(QProcessEnvironment::systemEnvironment())
{
    // insert() replaces a value inherited from the caller's environment.
    environment_.insert("QT_QPA_PLATFORM", platform);
    environment_.insert("TAMSEL_EXIT_AFTER_SHOW", "1");
    environment_.insert("XDG_CONFIG_HOME", configHome_.path());
    // The program makes the user's name-list folder at start: not in the real home.
    environment_.insert("XDG_DATA_HOME", configHome_.filePath("data"));
    ready_ = configHome_.isValid() && WriteNoDonateDialog(configHome_.path());
}

void StartInTurn(const QProcessEnvironment& environment, int runs, std::vector<ProgramRuns>& programs)
{
    // The samples of this round are dropped, but a failure here still sets Error.
    for (ProgramRuns& program : programs)
        StartOnce(environment, program);
    for (int run = 0; run < runs; ++run) {
        for (ProgramRuns& program : programs) {
            // A failed start is skipped and the round goes on with the next program.
            if (const std::optional<StartupSample> sample = StartOnce(environment, program))
                program.Samples.push_back(*sample);
        }
    }
}

} // namespace tamsel::bench::ui
