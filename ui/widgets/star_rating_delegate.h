#pragma once

#include <QStyledItemDelegate>

namespace tamsel::ui {

// Draws a name of a list with its row of stars at the right end of the item,
// as many filled as the item's stars role says, and tells when one of the
// stars is clicked.
class StarRatingDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kStars = 5;

    StarRatingDelegate(int starsRole, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The width of the row of stars, margins included.
    static int starsWidth();

signals:
    // The star `star` (1 to 5) of the item was clicked.
    void starClicked(const QModelIndex& index, int star);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    int starsRole_;
};

// The stars a click on star `star` gives an item that has `stars`: the
// stars up to that one, or none when it was the last one filled already.
int StarsAfterClick(int stars, int star);

} // namespace tamsel::ui
