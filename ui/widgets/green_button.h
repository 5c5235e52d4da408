#pragma once

#include "ui/colours.h"

#include <QPushButton>

namespace tamsel::ui {

// The wide green buttons that lead from the support page to the contributor
// page and back: white bold text on green, a hand cursor.
inline void MakeGreen(QPushButton* button)
{
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: white; font-weight: bold; font-size: 14px;"
                       " border: 1px solid rgb(0, 90, 0); border-radius: 4px; }"
                       "QPushButton:hover { background-color: rgb(0, 150, 0); }"
                       "QPushButton:pressed { background-color: rgb(0, 100, 0); }"
                       "QPushButton:focus { border: 2px solid rgb(0, 60, 0); }")
            .arg(kProgramGreen.name()));
}

} // namespace tamsel::ui
