#include "ui/widgets/list_grid_view.h"

#include "ui/widgets/focus_frame.h"

#include <QFocusEvent>

namespace tamsel::ui {

// Qt makes the first cell current, unselected, when a grid without a
// current cell gets the focus: its frame would mark a row the details
// beside the grid do not show.
void ListGridView::focusInEvent(QFocusEvent* event)
{
    const bool hadCurrent = currentIndex().isValid();
    QTableView::focusInEvent(event);
    if (!hadCurrent && selectionModel() != nullptr && event->reason() != Qt::MouseFocusReason)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    viewport()->update();
}

void ListGridView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (hasFocus() && !currentIndex().isValid())
        DrawFocusFrame(viewport(), viewport()->rect());
}

} // namespace tamsel::ui
