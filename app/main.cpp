/*
 * Builds the application, its desktop services, the main window and two helpers, then runs the
 * event loop until the window closes or a helper ends it.
 */
#include "app/real_desktop.h"
#include "app/screenshot_taker.h"
#include "app/startup_probe.h"
#include "ui/dialogs/donate_dialog.h"
#include "ui/main_window.h"
#include "ui/pictures/icons.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Read before QApplication exists, so that the reported start-up time includes building it.
    const auto started = tamsel::app::StartupProbe::Clock::now();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tamsel");
    QApplication::setOrganizationName("Korvel");
    QGuiApplication::setDesktopFileName("org.korvel.Tamsel");
    QApplication::setWindowIcon(tamsel::ui::IconOf(tamsel::ui::Picture::Program));

    // Declared before the window, which uses its desktop, so that it is destroyed after it.
    tamsel::app::RealDesktop services;
    tamsel::ui::ProgramState state;
    state.runDonateDialog = tamsel::ui::RunDonateDialog;
    tamsel::ui::MainWindow window(state, services.desktop());
    QObject::connect(&window, &tamsel::ui::MainWindow::closed, &application, &QApplication::quit);
    tamsel::app::StartupProbe probe(window, started);
    tamsel::app::ScreenshotTaker screenshots(window);
    window.show();
    return QApplication::exec();
}
