#pragma once

#include "platform/desktop.h"

#include <QString>

class QWidget;

namespace tamsel::ui {

class ProgramSettings;

// Creates the update checker for a product at its current version, shows it
// modally and discards it.
void RunUpdateChecker(QWidget* owner, platform::Desktop& desktop, const ProgramSettings& settings,
                      const QString& currentVersion, int productNumber);

} // namespace tamsel::ui
