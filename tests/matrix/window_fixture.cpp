/*
 * Builds the real main window on a given desktop and shows it, then lets tests click sidebar
 * buttons and read the current page by object name.
 */
#include "window_fixture.h"

#include "matrix_helpers.h"

#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <utility>

namespace tamsel::matrix {

WindowFixture::WindowFixture(platform::Desktop& desktop, ui::DonateDialogRunner runDonateDialog)
{
    // Set before the window is built on this state.
    state.runDonateDialog = std::move(runDonateDialog);
    window = std::make_unique<ui::MainWindow>(state, desktop);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the main window is not shown");
}

void WindowFixture::ClickSidebar(const char* buttonName) const
{
    QTest::mouseClick(Child<QToolButton>(window.get(), buttonName), Qt::LeftButton);
}

QString WindowFixture::PageShown() const
{
    return window->pages()->currentWidget()->objectName();
}

} // namespace tamsel::matrix
