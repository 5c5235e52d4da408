#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tamsel::ui {

// Colours one role of a widget's palette; the rest follows the parent.
inline void SetColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role = QPalette::WindowText)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace tamsel::ui
