#include "ui/widgets/add_favourites_action.h"

#include "ui/pictures/icons.h"

#include <QAbstractItemView>
#include <QAction>

#include <algorithm>

namespace tamsel::ui {

QAction* AddFavouritesAction(QAbstractItemView* list)
{
    auto* action = new QAction(IconOf(Picture::Favourites), QObject::tr("Add to Favourites"), list);
    action->setObjectName(QStringLiteral("AddToFavourites"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Each list has its own Ctrl+D: the one with the focus acts.
    action->setShortcutContext(Qt::WidgetShortcut);
    list->addAction(action);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

QStringList SelectedTexts(const QAbstractItemView& list)
{
    QModelIndexList selected = list.selectionModel()->selectedIndexes();
    std::ranges::sort(selected, {}, &QModelIndex::row);
    QStringList texts;
    for (const QModelIndex& index : selected)
        texts.append(index.data().toString());
    return texts;
}

} // namespace tamsel::ui
