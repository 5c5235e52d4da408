/*
 * Each function returns at once without touching its arguments, so a call shows no window.
 */
#include "ui/support_dialogs.h"

namespace tamsel::ui {

void RunDonateDialog(QWidget*, platform::Desktop&, const QString&, int) {}

void RunAboutBox(QWidget*, platform::Desktop&, const ProgramSettings&) {}

void RunUpdateChecker(QWidget*, platform::Desktop&, const ProgramSettings&, const QString&, int) {}

} // namespace tamsel::ui
