#include "ui/widgets/column_list_view.h"

#include "ui/widgets/focus_frame.h"

#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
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

QString ColumnListView::selectedText() const
{
    QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    std::ranges::sort(selected, {}, &QModelIndex::row);
    QStringList lines;
    for (const QModelIndex& index : selected)
        lines.append(index.data().toString());
    return lines.join(QLatin1Char('\n'));
}

// Qt makes the first item current, unselected, when a list without a
// current item gets the focus; the first Down would then select the second.
// Without a current item, Down and Home select the first.
void ColumnListView::focusInEvent(QFocusEvent* event)
{
    const bool hadCurrent = currentIndex().isValid();
    QListView::focusInEvent(event);
    if (!hadCurrent && selectionModel() != nullptr && event->reason() != Qt::MouseFocusReason)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ColumnListView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        QGuiApplication::clipboard()->setText(selectedText());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void ColumnListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (hasFocus() && !currentIndex().isValid())
        DrawFocusFrame(viewport(), viewport()->rect());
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
    // Check boxes keep a pixel clear of the list's frame above the first
    // row, and of each other below every row.
    const int gap = holdsCheckBoxes() ? 1 : 0;
    setViewportMargins(0, gap, std::max(0, innerWidth - columnWidth * columns_), 0);
    setGridSize({columnWidth, rowHeight()});
}

// A line of text; where the names carry check boxes, the height the box
// asks for and two pixels more.
int ColumnListView::rowHeight() const
{
    const int textHeight = fontMetrics().height() + 2;
    if (!holdsCheckBoxes())
        return textHeight;
    return std::max(textHeight, sizeHintForIndex(model()->index(0, modelColumn(), rootIndex())).height() + 2);
}

bool ColumnListView::holdsCheckBoxes() const
{
    if (model() == nullptr || model()->rowCount(rootIndex()) == 0)
        return false;
    return (model()->flags(model()->index(0, modelColumn(), rootIndex())) & Qt::ItemIsUserCheckable) != 0;
}

void ColumnListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    if (columns_ > 0)
        fitColumns();
}

} // namespace tamsel::ui
