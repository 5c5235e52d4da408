/*
 * An empty body: a call returns at once, its arguments unused.
 */
#include "ui/donate_dialog.h"

namespace tamsel::ui {

void RunDonateDialog(QWidget*, platform::Desktop&, const QString&, int) {}

} // namespace tamsel::ui
