#include "ui/widgets/column_list_view.h"

#include <QEvent>
#include <QPalette>

#include <algorithm>

namespace tamsel::ui {

ColumnListView::ColumnListView(QWidget* parent) : QListView(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    // The strip right of the last column lies outside the viewport; it is
    // painted with the window colour.
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    // Every row has the same height, so the view can lay out tens of
    // thousands of names without asking each one for its size.
    setUniformItemSizes(true);
    setMovement(Static);
    setFlow(TopToBottom);
    applyLayout();
}

void ColumnListView::setColumnCount(int count)
{
    count = std::clamp(count, 0, kMaxColumns);
    if (count == columns_)
        return;
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    const QModelIndex firstInView = indexAt(QPoint(1, 1));
    columns_ = count;
    applyLayout();
    if (firstInView.isValid())
        scrollTo(firstInView, PositionAtTop);
    // Fewer columns show fewer names: the selected one may have left the view.
    if (!selected.isEmpty())
        scrollTo(selected.first(), EnsureVisible);
}

void ColumnListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    if (columns_ > 0)
        fitColumns();
}

void ColumnListView::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyLayout();
}

void ColumnListView::applyLayout()
{
    const bool columns = columns_ > 0;
    setWrapping(columns);
    setHorizontalScrollBarPolicy(columns ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(columns ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (columns) {
        fitColumns();
    } else {
        setViewportMargins(0, 0, 0, 0);
        setGridSize(QSize());
    }
}

// The columns are the inner width divided by their number, rounded down. The
// few pixels left over would show the edge of the next column, so the
// viewport stops at the last whole column.
void ColumnListView::fitColumns()
{
    const int innerWidth = contentsRect().width();
    const int columnWidth = std::max(1, innerWidth / columns_);
    setViewportMargins(0, 0, std::max(0, innerWidth - columnWidth * columns_), 0);
    setGridSize({columnWidth, fontMetrics().height() + 2});
}

} // namespace tamsel::ui
