#pragma once

#include "ui/colours.h"
#include "ui/pictures/support_pictures.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace tamsel::ui {

class ClickLabel;

// Underlined plain text in `colour` with the hand cursor, as wide as its
// text; only the underline is set, family and size follow the parent.
ClickLabel* PlaceLink(QWidget* parent, const char* name, const QString& text, QPoint position,
                      const QColor& colour = kTextBlue);

// A picture with the hand cursor, drawn to fill `geometry`, named for
// screen readers by what it opens or does.
ClickLabel* PlaceLinkPicture(QWidget* parent, const char* name, SupportPicture picture, QRect geometry);

} // namespace tamsel::ui
