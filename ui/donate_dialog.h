#pragma once

#include "platform/desktop.h"

#include <QString>

class QWidget;

namespace tamsel::ui {

// Creates the donate dialog for a product, shows it modally and discards it.
void RunDonateDialog(QWidget* owner, platform::Desktop& desktop, const QString& productName, int productNumber);

} // namespace tamsel::ui
