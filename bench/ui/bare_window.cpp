// The start-up baseline: a Qt Widgets program that shows one empty window the
// size of the main window, probed exactly as the program is (see
// app/startup_probe.h).
#include "app/startup_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    const auto started = tamsel::app::StartupProbe::Clock::now();
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(737, 591);
    tamsel::app::StartupProbe probe(window, started);
    window.show();
    return QApplication::exec();
}
