// The start-up baseline: a Qt Widgets program that shows one empty window the
// size of the main window, probed exactly as the program is (see
// app/startup_probe.h). With --text the window also shows one line of text,
// so that the font system's first use, which any window with text pays
// before its first paint, is measured apart.
#include "app/startup_probe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    const auto started = tamsel::app::StartupProbe::Clock::now();
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(737, 591);
    if (QCoreApplication::arguments().contains("--text"))
        new QLabel("Tamsel", &window);
    tamsel::app::StartupProbe probe(window, started);
    window.show();
    return QApplication::exec();
}
