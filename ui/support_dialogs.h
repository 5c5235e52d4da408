#pragma once

#include "platform/desktop.h"

#include <QString>

class QWidget;

namespace tamsel::ui {

class ProgramSettings;

// The modal windows the header opens; each is created, shown and discarded.
void RunDonateDialog(QWidget* owner, platform::Desktop& desktop, const QString& productName, int productNumber);
void RunAboutBox(QWidget* owner, platform::Desktop& desktop, const ProgramSettings& settings);
void RunUpdateChecker(QWidget* owner, platform::Desktop& desktop, const ProgramSettings& settings,
                      const QString& currentVersion, int productNumber);

} // namespace tamsel::ui
