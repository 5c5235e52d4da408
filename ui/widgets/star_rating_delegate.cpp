/*
 * Draws a list item's name with a row of stars at its right end and turns a left click on a star
 * into starClicked. StarsArea() and StarRect() fix where the stars stand, and both PaintStars()
 * and StarAt() go by them, so a change of the layout moves the drawing and the click areas
 * together. The delegate reads the count from the model under starsRole_ and writes nothing back:
 * storing a new count is left to the receiver of the signal.
 */
#include "ui/widgets/star_rating_delegate.h"

#include "ui/colours.h"
#include "ui/pictures/star_path.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tamsel::ui {
namespace {

constexpr int kStarSize = 11;
constexpr int kStarGap = 1;
constexpr int kMargin = 3;

QRect StarsArea(const QRect& item)
{
    const int width = StarRatingDelegate::starsWidth();
    // QRect's right() is the last pixel inside, hence the + 1: with a right of 199 and a width of
    // 65 the area covers 135 to 199.
    return QRect(item.right() - width + 1, item.top(), width, item.height());
}

QRectF StarRect(const QRect& area, int star)
{
    const qreal top = area.center().y() - kStarSize / 2.0 + 0.5;
    return QRectF(area.left() + kMargin + star * (kStarSize + kStarGap), top, kStarSize, kStarSize);
}

// 1 to 5 for a point on a star, 0 elsewhere.
int StarAt(const QRect& item, const QPoint& point)
{
    const QRect area = StarsArea(item);
    for (int star = 0; star < StarRatingDelegate::kStars; ++star) {
        // The area that takes clicks is wider than the star: it covers the gap to the next one and
        // 2 pixels above and below, so no dead strip lies between stars. A point on the edge
        // shared by two stars counts for the left one, which is tested first.
        if (StarRect(area, star).adjusted(0, -2, kStarGap, 2).contains(point))
            return star + 1;
    }
    return 0;
}

void PaintStars(QPainter& painter, const QRect& area, int filled)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (int star = 0; star < StarRatingDelegate::kStars; ++star) {
        const bool isFilled = star < filled;
        const QRectF box = StarRect(area, star);
        painter.setPen(QPen(isFilled ? kStarGold.darker(130) : kStarOutline, 1));
        painter.setBrush(isFilled ? kStarGold : kStarEmpty);
        painter.drawPath(StarPath(box.center(), kStarSize / 2.0, kStarSize / 2.0 * 0.45));
    }
}

} // namespace

int StarsAfterClick(int stars, int star)
{
    // With 3 stars filled, a click on the third gives 0, on the second 2 and on the fifth 5.
    return star == stars ? 0 : star;
}

StarRatingDelegate::StarRatingDelegate(int starsRole, QObject* parent)
    : QStyledItemDelegate(parent), starsRole_(starsRole)
{
}

int StarRatingDelegate::starsWidth()
{
    // 2 * 3 + 5 * 11 + 4 * 1 = 65 pixels.
    return 2 * kMargin + kStars * kStarSize + (kStars - 1) * kStarGap;
}

void StarRatingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    // The name is cut short before the stars rather than run under them.
    QStyleOptionViewItem name = item;
    name.rect.setRight(item.rect.right() - starsWidth());
    name.text = item.fontMetrics.elidedText(item.text, Qt::ElideRight, name.rect.width() - 6);
    item.text.clear();
    // The item is drawn twice: first whole but without text, so that its background and focus
    // frame run under the stars too, then the name in its narrower rectangle.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    name.backgroundBrush = Qt::NoBrush;
    // A second focus frame would end at the narrower rectangle, in the middle of the item.
    name.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &name, painter, name.widget);

    painter->save();
    painter->setClipRect(option.rect);
    // An item without data for the role counts as 0, so all its stars are drawn empty.
    PaintStars(*painter, StarsArea(option.rect), index.data(starsRole_).toInt());
    painter->restore();
}

QSize StarRatingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    return QSize(text.width() + starsWidth(), std::max(text.height(), kStarSize + 2));
}

bool StarRatingDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Uses the same rectangle as paint(), so the click is tested against the stars where
            // they were drawn.
            if (const int star = StarAt(option.rect, mouse->position().toPoint()); star > 0) {
                emit starClicked(index, star);
                // The click is used up here; releases elsewhere on the item go to the base class.
                return true;
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace tamsel::ui
