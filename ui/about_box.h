#pragma once

#include "platform/desktop.h"

class QWidget;

namespace tamsel::ui {

class ProgramSettings;

// Creates the About box, shows it modally and discards it.
void RunAboutBox(QWidget* owner, platform::Desktop& desktop, const ProgramSettings& settings);

} // namespace tamsel::ui
