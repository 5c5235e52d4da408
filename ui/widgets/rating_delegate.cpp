/*
 * Draws a rating cell as stars in place of its number. paint() first lets the style draw the cell
 * without its text, then puts the stars on top, as many filled as FilledStars() reads from the
 * cell. sizeHint() asks for room for a full-sized row.
 */
#include "ui/widgets/rating_delegate.h"

#include "ui/colours.h"
#include "ui/pictures/star_path.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tamsel::ui {
namespace {

constexpr int kStarSize = 16;
constexpr int kStarGap = 2;
constexpr int kLeftMargin = 4;

void PaintStars(QPainter& painter, const QRect& cell, int filled)
{
    // Stars shrink in a low row: a cell 14 high gets stars of 12.
    const qreal size = std::min(kStarSize, cell.height() - 2);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int star = 0; star < RatingDelegate::kStars; ++star) {
        const bool isFilled = star < filled;
        const QPointF centre(cell.left() + kLeftMargin + star * (size + kStarGap) + size / 2, cell.center().y() + 0.5);
        painter.setPen(QPen(isFilled ? kStarGold.darker(130) : kStarOutline, 1));
        painter.setBrush(isFilled ? kStarGold : kStarEmpty);
        painter.drawPath(StarPath(centre, size / 2, size / 2 * 0.45));
    }
}

} // namespace

int FilledStars(const QString& rating)
{
    bool ok = false;
    const int number = rating.trimmed().toInt(&ok);
    // "7" gives 5 and "-1" gives 0; text that is no integer, such as "4.5" or an empty cell, gives
    // 0 too.
    return ok ? std::clamp(number, 0, RatingDelegate::kStars) : 0;
}

void RatingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear(); // the stars stand for the number
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    // The view goes on using this painter, so the clip, pen, brush and antialiasing set for the
    // stars must not outlast the cell.
    painter->save();
    painter->setClipRect(option.rect);
    PaintStars(*painter, option.rect, FilledStars(index.data().toString()));
    painter->restore();
}

QSize RatingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // 2 * 4 + 5 * 16 + 4 * 2 = 96 pixels.
    const int width = 2 * kLeftMargin + kStars * kStarSize + (kStars - 1) * kStarGap;
    return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(width, kStarSize + 2));
}

} // namespace tamsel::ui
