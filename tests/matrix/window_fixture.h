#pragma once

#include "platform/desktop.h"
#include "ui/main_window.h"
#include "ui/program_state.h"

#include <memory>

namespace tamsel::matrix {

// The program's first window started on `desktop`, shown.
class WindowFixture {
public:
    explicit WindowFixture(platform::Desktop& desktop);

    void ClickSidebar(const char* buttonName) const;
    QString PageShown() const;

    ui::ProgramState state;
    std::unique_ptr<ui::MainWindow> window;
};

} // namespace tamsel::matrix
