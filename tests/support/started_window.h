#pragma once

#include "fake_desktop.h"

#include "ui/main_window.h"
#include "ui/program_state.h"

#include <memory>

namespace tamsel::test {

// The program's main window over the desktop fakes, shown and active, with
// the state of the run it belongs to.
struct StartedWindow {
    FakeDesktop fakes;
    ui::ProgramState state;
    std::unique_ptr<ui::MainWindow> window;
};

// Stops the run when the window does not become active: every step after it
// would send its keys nowhere.
std::unique_ptr<StartedWindow> StartMainWindow();

} // namespace tamsel::test
