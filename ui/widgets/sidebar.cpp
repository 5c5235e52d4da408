#include "ui/widgets/sidebar.h"

#include "ui/fonts.h"
#include "ui/pictures/icons.h"

#include <QFrame>
#include <QToolButton>

namespace tamsel::ui {
namespace {

// Down is a filled, framed button; the keyboard focus only a dotted outline,
// so that a focused button never looks like the page shown.
const char* const kButtonLook = "QToolButton { border: 1px solid transparent; border-radius: 4px; padding: 0px; }"
                                "QToolButton:hover { background-color: rgba(255, 255, 255, 150);"
                                " border-color: rgb(175, 195, 220); }"
                                "QToolButton:checked { background-color: rgb(208, 222, 242);"
                                " border: 1px solid rgb(89, 141, 211); }"
                                "QToolButton:pressed { background-color: rgb(185, 205, 235); }"
                                "QToolButton:focus { border: 1px dotted rgb(40, 40, 40); }"
                                "QToolButton:checked:focus { border: 1px dotted rgb(20, 50, 110); }";

void AddSeparator(QWidget* parent, int y)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, y, 145, 2);
}

} // namespace

Sidebar::Sidebar(QWidget* parent) : QWidget(parent)
{
    setObjectName("sPanel1");
    setStyleSheet(QLatin1String(kButtonLook));
    QToolButton* support = addButton("spdSupport", tr("Support Us! "), {15, 15, 113, 73}, SidebarPage::Support);
    support->setFont(TahomaFont(13, true, true));
    support->setIcon(IconOf(Picture::Support));
    QToolButton* dictionary = addButton("spdTamsel", tr("Tamsel"), {15, 114, 113, 66}, SidebarPage::Dictionary);
    dictionary->setIcon(IconOf(Picture::Dictionary));
    dictionary->setCursor(Qt::PointingHandCursor);
    QToolButton* generator = addButton("spdNG", tr("Name Generator"), {15, 186, 113, 66}, SidebarPage::Generator);
    generator->setIcon(IconOf(Picture::Generator));
    generator->setCursor(Qt::PointingHandCursor);
    QToolButton* favourites = addButton("spdFavourites", tr("Favourites"), {15, 258, 113, 66}, SidebarPage::Favourites);
    favourites->setIcon(IconOf(Picture::Favourites));
    favourites->setCursor(Qt::PointingHandCursor);
    QToolButton* popularity = addButton("spdPopularity", tr("Popularity"), {15, 330, 113, 66}, SidebarPage::Popularity);
    popularity->setIcon(IconOf(Picture::Popularity));
    popularity->setCursor(Qt::PointingHandCursor);
    QToolButton* more = addButton("sbMore", tr("MORE Software "), {15, 420, 113, 77}, SidebarPage::MoreSoftware);
    more->setFont(TahomaFont(12, true, true));
    more->setIcon(IconOf(Picture::MoreSoftware));
    AddSeparator(this, 106);
    AddSeparator(this, 406);
    setCurrentPage(SidebarPage::Dictionary);
}

QToolButton* Sidebar::addButton(const char* name, const QString& caption, QRect place, SidebarPage page)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(caption);
    button->setGeometry(place);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(36, 36));
    buttons_.emplace_back(button, page);
    connect(button, &QToolButton::clicked, this, [this, page] {
        setCurrentPage(page); // a click on the button that is down leaves it down
        emit pageChosen(page);
    });
    return button;
}

void Sidebar::setCurrentPage(SidebarPage page)
{
    for (const auto& [button, shown] : buttons_)
        button->setChecked(shown == page);
}

} // namespace tamsel::ui
