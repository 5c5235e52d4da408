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
    setPalette(colours);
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
    const QModelIndex firstInView = indexAt(QPoint(1, 1));
    columns_ = count;
    applyLayout();
    if (firstInView.isValid())
        scrollTo(firstInView, PositionAtTop);
}

void ColumnListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    if (columns_ > 0)
        setGridSize(cellSize());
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
    setGridSize(columns ? cellSize() : QSize());
    setHorizontalScrollBarPolicy(columns ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(columns ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

QSize ColumnListView::cellSize() const
{
    const int width = std::max(1, viewport()->width() / columns_);
    return {width, fontMetrics().height() + 2};
}

} // namespace tamsel::ui
