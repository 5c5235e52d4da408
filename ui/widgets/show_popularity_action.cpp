#include "ui/widgets/show_popularity_action.h"

#include "ui/pictures/icons.h"
#include "ui/widgets/widget_names.h"

#include <QAbstractItemView>
#include <QAction>

namespace tamsel::ui {

QAction* AddShowPopularityAction(QAbstractItemView* list)
{
    auto* action = new QAction(IconOf(Picture::Popularity), QObject::tr("Show Popularity"), list);
    action->setObjectName(QLatin1String(widget_names::kShowPopularity));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Each list has its own Ctrl+P: the one with the focus acts.
    action->setShortcutContext(Qt::WidgetShortcut);
    list->addAction(action);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

} // namespace tamsel::ui
