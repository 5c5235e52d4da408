#pragma once

#include <QWidget>

class QButtonGroup;
class QToolButton;

namespace tamsel::ui {

// The pages the sidebar picks; each value is its button's id in the group.
enum class SidebarPage { Dictionary = 0, Generator = 1, Favourites = 2, Support = 3, MoreSoftware = 11 };

// Five large buttons of one group that pick the page.
class Sidebar : public QWidget {
    Q_OBJECT
public:
    explicit Sidebar(QWidget* parent);

    // Puts the button of `page` down without reporting a click.
    void setCurrentPage(SidebarPage page);

signals:
    void pageChosen(SidebarPage page);

private:
    QToolButton* addButton(const char* name, const QString& caption, QRect place, SidebarPage page);

    QButtonGroup* group_;
};

} // namespace tamsel::ui
