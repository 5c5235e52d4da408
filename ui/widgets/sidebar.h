#pragma once

#include <QWidget>

#include <vector>

class QToolButton;

namespace tamsel::ui {

// The pages the sidebar picks.
enum class SidebarPage {
    Dictionary = 0,
    Generator = 1,
    Favourites = 2,
    Popularity = 4,
    Support = 3,
    MoreSoftware = 11
};

// Large buttons that pick the page; the button of the page shown is down.
class Sidebar : public QWidget {
    Q_OBJECT
public:
    explicit Sidebar(QWidget* parent);

    // Puts the button of `page` down and every other one up, without
    // reporting a click.
    void setCurrentPage(SidebarPage page);

signals:
    void pageChosen(SidebarPage page);

private:
    QToolButton* placeButton(const char* name, const QString& caption, QRect geometry, SidebarPage page);

    // Not a button group: in one, only one button at a time is a stop of
    // the Tab key.
    std::vector<std::pair<QToolButton*, SidebarPage>> buttons_;
};

} // namespace tamsel::ui
