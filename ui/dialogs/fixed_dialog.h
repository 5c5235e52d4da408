#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QWidget;

namespace tamsel::ui {

// What every fixed-size dialog of the program sets first: its object name,
// its caption, the program's window font (opened over the application, it
// would take the desktop's instead), a focus mark shown from the start and
// its fixed client size.
void SetUpFixedDialog(QDialog* dialog, const char* objectName, const QString& title, QSize size);

// Centres `window` on the screen of its owner, or on its own screen when it
// has no owner.
void CentreOnScreen(QWidget* window);

} // namespace tamsel::ui
