#include "ui/widgets/add_favourites_action.h"

#include "ui/pictures/icons.h"
#include "ui/widgets/widget_names.h"

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>

namespace tamsel::ui {
namespace {

// A menu opened with the Menu key (or Shift+F10) starts with its first
// command active, so one Enter carries it out; Qt would leave it inactive.
class KeyboardMenuOpener : public QObject {
public:
    explicit KeyboardMenuOpener(QAbstractItemView* list) : QObject(list), list_(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != list_ || event->type() != QEvent::ContextMenu)
            return false;
        auto* request = static_cast<QContextMenuEvent*>(event);
        if (request->reason() != QContextMenuEvent::Keyboard || list_->actions().isEmpty())
            return false;
        QMenu menu(list_);
        menu.addActions(list_->actions());
        menu.setActiveAction(list_->actions().constFirst());
        menu.exec(menuPlace());
        return true;
    }

private:
    // Below the current item, or at the top of the list when there is none.
    QPoint menuPlace() const
    {
        const QRect item = list_->visualRect(list_->currentIndex());
        const QPoint place = item.isValid() ? item.bottomLeft() : QPoint(0, 0);
        return list_->viewport()->mapToGlobal(place);
    }

    QAbstractItemView* list_;
};

} // namespace

QAction* AddFavouritesAction(QAbstractItemView* list)
{
    auto* action = new QAction(IconOf(Picture::Favourites), QObject::tr("Add to Favourites"), list);
    action->setObjectName(QLatin1String(widget_names::kAddToFavourites));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Each list has its own Ctrl+D: the one with the focus acts.
    action->setShortcutContext(Qt::WidgetShortcut);
    list->addAction(action);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    list->installEventFilter(new KeyboardMenuOpener(list));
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
