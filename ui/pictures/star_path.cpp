/*
 * Builds the star by stepping round ten corners that alternate between the two radii, then closing
 * the outline.
 */
#include "ui/pictures/star_path.h"

#include <cmath>
#include <numbers>

namespace tamsel::ui {

QPainterPath StarPath(QPointF centre, qreal outerRadius, qreal innerRadius)
{
    QPainterPath star;
    for (int corner = 0; corner < 10; ++corner) {
        const qreal radius = corner % 2 == 0 ? outerRadius : innerRadius;
        // Starts straight up, since y grows downwards, and turns 36 degrees per corner: even
        // corners are points, odd ones notches.
        const qreal angle = -std::numbers::pi / 2 + corner * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (corner == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

} // namespace tamsel::ui
