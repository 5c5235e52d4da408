/*
 * Defines RunAboutBox, which returns at once and uses no argument.
 */
#include "ui/about_box.h"

namespace tamsel::ui {

void RunAboutBox(QWidget*, platform::Desktop&, const ProgramSettings&) {}

} // namespace tamsel::ui
