#pragma once

#include "platform/shell.h"
#include "ui/colours.h"
#include "ui/pictures/support_pictures.h"

#include <QColor>
#include <QString>

class QObject;
class QRect;
class QWidget;

namespace tamsel::ui {

class ClickLabel;

// Hands `target` to the shell when it is an http or https address with a
// host; whatever else a settings file or a label might hold is dropped.
void OpenLinkTarget(platform::Shell& shell, QWidget* owner, const QString& target);

inline QColor LinkBlue()
{
    return kTextBlue;
}

// Underlined plain text in `colour` with the hand cursor.
ClickLabel* CreateLinkLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour = LinkBlue());

// A picture with the hand cursor, drawn to fill `geometry`.
ClickLabel* CreateLinkPicture(QWidget* parent, const char* name, SupportPicture picture, const QRect& geometry);

// The address a link control opens, kept on the control itself: every
// link of the program carries its target this way.
void SetTarget(QObject* control, const QString& target);
QString TargetOf(const QObject* control);

} // namespace tamsel::ui
