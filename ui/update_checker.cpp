/*
 * The function has an empty body, so a call has no effect.
 */
#include "ui/update_checker.h"

namespace tamsel::ui {

void RunUpdateChecker(QWidget*, platform::Desktop&, const ProgramSettings&, const QString&, int) {}

} // namespace tamsel::ui
