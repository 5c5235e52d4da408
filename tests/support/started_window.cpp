/*
 * Makes the fakes and the state first, then the main window from them, and hands the three over
 * only once the window is active.
 */
#include "started_window.h"

#include <QtTest>

namespace tamsel::test {

std::unique_ptr<StartedWindow> StartMainWindow()
{
    auto started = std::make_unique<StartedWindow>();
    started->window = std::make_unique<ui::MainWindow>(started->state, started->fakes.desktop);
    started->window->show();
    started->window->activateWindow();
    if (!QTest::qWaitForWindowActive(started->window.get()))
        qFatal("the main window is not active");
    return started;
}

} // namespace tamsel::test
