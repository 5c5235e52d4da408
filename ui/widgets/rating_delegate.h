#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace tamsel::ui {

// Draws a rating cell as a row of stars, as many of them filled as the
// cell's number says.
class RatingDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kStars = 5;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The number of filled stars for a rating text: its integer value, 0 when it
// holds none, at most kStars.
int FilledStars(const QString& rating);

} // namespace tamsel::ui
