#pragma once

#include "platform/shell.h"

#include <QString>

class QObject;
class QWidget;

namespace tamsel::ui {

// Hands `target` to the shell when it is an http or https address with a
// host; whatever else a settings file or a label might hold is dropped.
void OpenLinkTarget(platform::Shell& shell, QWidget* owner, const QString& target);

// The address a link control opens, kept on the control itself: every
// link of the program carries its target this way.
void SetTarget(QObject* control, const QString& target);
QString TargetOf(const QObject* control);

} // namespace tamsel::ui
