#pragma once

#include <QIcon>

#include <functional>

class QPainter;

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
    Favourites,
    Remove,
    Popularity,
};

QIcon IconOf(Picture picture);

// A transparent pixmap of `size` at a pixel ratio, drawn by `draw` with
// antialiasing on.
QPixmap DrawnPixmap(QSize size, qreal devicePixelRatio, const std::function<void(QPainter&)>& draw);
QPixmap PixmapOf(Picture picture, int size, qreal devicePixelRatio = 1.0);

} // namespace tamsel::ui
