#pragma once

class QAbstractItemView;
class QAction;

namespace tamsel::ui {

// "Show Popularity" in the context menu of a name list, and Ctrl+P while the
// list has the focus. The window connects every such command (its object
// name is "ShowPopularity") to the chart of the selected names.
QAction* AddShowPopularityAction(QAbstractItemView* list);

} // namespace tamsel::ui
