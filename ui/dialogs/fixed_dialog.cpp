/*
 * Gives dialogs their common set-up and centres windows; centring uses the window's current size,
 * so it must follow the sizing.
 */
#include "ui/dialogs/fixed_dialog.h"

#include "ui/fonts.h"
#include "ui/widgets/focus_frame.h"

#include <QDialog>
#include <QScreen>

namespace tamsel::ui {

void SetUpFixedDialog(QDialog* dialog, const char* objectName, const QString& title, QSize size)
{
    dialog->setObjectName(QLatin1String(objectName));
    dialog->setWindowTitle(title);
    dialog->setFont(WindowFont());
    ShowFocusAlways(dialog);
    dialog->setFixedSize(size);
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* shown = window->parentWidget() != nullptr ? window->parentWidget()->screen() : window->screen();
    // Without a screen the window stays where it is.
    if (shown != nullptr)
        window->move(shown->availableGeometry().center() - window->rect().center());
}

} // namespace tamsel::ui
