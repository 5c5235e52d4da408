#pragma once

#include <QStringList>

class QAbstractItemView;
class QAction;

namespace tamsel::ui {

// Gives a list of names the command "Add to Favourites": in its context menu
// and as Ctrl+D while the list has the focus. The caller connects the
// action's triggered signal.
QAction* AddFavouritesAction(QAbstractItemView* list);

// The texts of the selected items, in list order.
QStringList SelectedTexts(const QAbstractItemView& list);

} // namespace tamsel::ui
