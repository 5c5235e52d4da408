#pragma once

#include <QPainterPath>
#include <QPointF>

namespace tamsel::ui {

// A five-pointed star around `centre`, standing on its two lower points: its
// points on a circle of `outerRadius`, its notches on one of `innerRadius`.
QPainterPath StarPath(QPointF centre, qreal outerRadius, qreal innerRadius);

} // namespace tamsel::ui
