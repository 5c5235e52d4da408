#pragma once

#include "platform/desktop.h"
#include "ui/main_window.h"
#include "ui/program_state.h"

#include <memory>

namespace tamsel::matrix {

// The program's first window started on `desktop`, shown; the donate
// dialogs it would show are counted instead.
class WindowFixture {
public:
    explicit WindowFixture(platform::Desktop& desktop);

    void ClickSidebar(const char* buttonName) const;
    QString PageShown() const;

    ui::ProgramState state;
    int donateShown = 0;
    std::unique_ptr<ui::MainWindow> window;
};

} // namespace tamsel::matrix
