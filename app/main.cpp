#include "app/real_desktop.h"
#include "ui/icons.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// For the start-up benchmark (bench/ui): with TAMSEL_EXIT_AFTER_SHOW set,
// once the window is first exposed and painted, prints the time since main()
// and the resident memory, then quits. Unset, it does nothing.
class ExitAfterShow : public QObject {
public:
    ExitAfterShow(const QWidget& window, Clock::time_point started) : window_(window), started_(started)
    {
        if (qEnvironmentVariableIsSet("TAMSEL_EXIT_AFTER_SHOW"))
            qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QWindow* shown = window_.windowHandle();
        if (event->type() == QEvent::Expose && shown && watched == shown && shown->isExposed()) {
            qApp->removeEventFilter(this);
            // Queued, so that the window paints first.
            QTimer::singleShot(0, this, &ExitAfterShow::ReportAndQuit);
        }
        return false;
    }

private:
    void ReportAndQuit() const
    {
        const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started_;
        std::printf("startup-ms=%.2f rss-kb=%ld\n", elapsed.count(), ResidentKilobytes());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    const QWidget& window_;
    Clock::time_point started_;
};

} // namespace

int main(int argc, char* argv[])
{
    const Clock::time_point started = Clock::now();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tamsel");
    QApplication::setOrganizationName("Korvel");
    QGuiApplication::setDesktopFileName("org.korvel.Tamsel");
    QApplication::setWindowIcon(tamsel::ui::IconOf(tamsel::ui::Picture::Program));

    tamsel::app::RealDesktop services;
    tamsel::ui::ProgramState state;
    tamsel::ui::TTamsel window(state, services.Desktop());
    QObject::connect(&window, &tamsel::ui::TTamsel::closed, &application, &QApplication::quit);
    ExitAfterShow exitAfterShow(window, started);
    window.show();
    return QApplication::exec();
}
