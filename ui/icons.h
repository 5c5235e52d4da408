#pragma once

#include <QIcon>

namespace tamsel::ui {

// The program's pictures, drawn in code so that they stay sharp at any
// scale and need no image plug-in.
enum class Picture {
    Program,
    Home,
    About,
    Update,
    Donate,
    Search,
    Options,
    Copy,
    Save,
    Dictionary,
    Generator,
    Support,
    MoreSoftware,
};

QIcon IconOf(Picture picture);
QPixmap PixmapOf(Picture picture, int size, qreal devicePixelRatio = 1.0);

} // namespace tamsel::ui
