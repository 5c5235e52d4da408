#pragma once

#include "platform/desktop.h"
#include "ui/main_window.h"
#include "ui/program_state.h"

#include <memory>

namespace tamsel::matrix {

// The program's first window started on `desktop`, shown.
class WindowFixture {
public:
    // `runDonateDialog` stands in for the donate dialog; none is run without it.
    explicit WindowFixture(platform::Desktop& desktop, ui::DonateDialogRunner runDonateDialog = {});

    void ClickSidebar(const char* buttonName) const;
    QString PageShown() const;

    ui::ProgramState state;
    std::unique_ptr<ui::MainWindow> window;
};

} // namespace tamsel::matrix
