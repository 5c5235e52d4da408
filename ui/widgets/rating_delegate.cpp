#include "ui/widgets/rating_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamsel::ui {
namespace {

constexpr int kStarSize = 16;
constexpr int kStarGap = 2;
constexpr int kLeftMargin = 4;

QPainterPath StarPath(QPointF centre, qreal outerRadius)
{
    const qreal innerRadius = outerRadius * 0.45;
    QPainterPath star;
    for (int corner = 0; corner < 10; ++corner) {
        const qreal radius = corner % 2 == 0 ? outerRadius : innerRadius;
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

void PaintStars(QPainter& painter, const QRect& cell, int filled)
{
    const qreal size = std::min(kStarSize, cell.height() - 2);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int star = 0; star < RatingDelegate::kStars; ++star) {
        const bool isFilled = star < filled;
        const QPointF centre(cell.left() + kLeftMargin + star * (size + kStarGap) + size / 2, cell.center().y() + 0.5);
        painter.setPen(QPen(isFilled ? RatingDelegate::kFilled.darker(130) : QColor(160, 160, 160), 1));
        painter.setBrush(isFilled ? RatingDelegate::kFilled : RatingDelegate::kEmpty);
        painter.drawPath(StarPath(centre, size / 2));
    }
}

} // namespace

int FilledStars(const QString& rating)
{
    bool ok = false;
    const int number = rating.trimmed().toInt(&ok);
    return ok ? std::clamp(number, 0, RatingDelegate::kStars) : 0;
}

void RatingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear(); // the stars stand for the number
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    painter->save();
    painter->setClipRect(option.rect);
    PaintStars(*painter, option.rect, FilledStars(index.data().toString()));
    painter->restore();
}

QSize RatingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int width = 2 * kLeftMargin + kStars * kStarSize + (kStars - 1) * kStarGap;
    return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(width, kStarSize + 2));
}

} // namespace tamsel::ui
