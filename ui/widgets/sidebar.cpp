/*
 * Sets six page buttons and two separators at fixed places and reports the page a user picks.
 * placeButton() makes each button and records it with its page in buttons_, the list
 * setCurrentPage() goes through to put buttons down or up. A click takes that same route and then
 * emits pageChosen, while a call of setCurrentPage() from code changes only the buttons.
 */
#include "ui/widgets/sidebar.h"

#include "ui/fonts.h"
#include "ui/main_window_names.h"
#include "ui/pictures/icons.h"
#include "ui/widgets/controls.h"

#include <QFrame>
#include <QToolButton>

namespace tamsel::ui {
namespace {

namespace names = main_window_names;

// Where each control stands.
namespace place {
constexpr QRect kSupportButton(15, 15, 113, 73);
// This button and the next three are 66 high at steps of 72, which leaves 6 pixels between them; a
// button added here means moving those below it and the lower separator.
constexpr QRect kDictionaryButton(15, 114, 113, 66);
constexpr QRect kGeneratorButton(15, 186, 113, 66);
constexpr QRect kFavouritesButton(15, 258, 113, 66);
constexpr QRect kPopularityButton(15, 330, 113, 66);
constexpr QRect kMoreSoftwareButton(15, 420, 113, 77);
constexpr int kSeparatorWidth = 145;
// The upper line lies between the end of the support button (15 + 73 = 88) and the dictionary's at
// 114, the lower one between 330 + 66 = 396 and 420.
constexpr int kUpperSeparatorY = 106;
constexpr int kLowerSeparatorY = 406;
} // namespace place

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

void PlaceSeparator(QWidget* parent, int y)
{
    auto* line = Place(new QFrame(parent), nullptr, {0, y, place::kSeparatorWidth, 2});
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
}

} // namespace

Sidebar::Sidebar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QLatin1String(names::kSidebar));
    // Set on the sidebar, the rules reach all buttons made as its children. Among rules of equal
    // weight the last one wins, so the focus outline replaces the hover border, while a button
    // that is down keeps its fill.
    setStyleSheet(QLatin1String(kButtonLook));
    // Qt's Tab order follows the order of creation by default, so the order of these calls is also
    // the order in which Tab visits the buttons.
    QToolButton* support =
        placeButton(names::kSupportButton, tr("Support Us! "), place::kSupportButton, SidebarPage::Support);
    support->setFont(TahomaFont(13, true, true));
    support->setIcon(IconOf(Picture::Support));
    QToolButton* dictionary =
        placeButton(names::kDictionaryButton, tr("Tamsel"), place::kDictionaryButton, SidebarPage::Dictionary);
    dictionary->setIcon(IconOf(Picture::Dictionary));
    dictionary->setCursor(Qt::PointingHandCursor);
    QToolButton* generator =
        placeButton(names::kGeneratorButton, tr("Name Generator"), place::kGeneratorButton, SidebarPage::Generator);
    generator->setIcon(IconOf(Picture::Generator));
    generator->setCursor(Qt::PointingHandCursor);
    QToolButton* favourites =
        placeButton(names::kFavouritesButton, tr("Favourites"), place::kFavouritesButton, SidebarPage::Favourites);
    favourites->setIcon(IconOf(Picture::Favourites));
    favourites->setCursor(Qt::PointingHandCursor);
    QToolButton* popularity =
        placeButton(names::kPopularityButton, tr("Popularity"), place::kPopularityButton, SidebarPage::Popularity);
    popularity->setIcon(IconOf(Picture::Popularity));
    popularity->setCursor(Qt::PointingHandCursor);
    QToolButton* more = placeButton(names::kMoreSoftwareButton, tr("MORE Software "), place::kMoreSoftwareButton,
                                    SidebarPage::MoreSoftware);
    more->setFont(TahomaFont(12, true, true));
    more->setIcon(IconOf(Picture::MoreSoftware));
    PlaceSeparator(this, place::kUpperSeparatorY);
    PlaceSeparator(this, place::kLowerSeparatorY);
    // Comes last because setCurrentPage() reaches only buttons already in buttons_. It emits no
    // pageChosen.
    setCurrentPage(SidebarPage::Dictionary);
}

QToolButton* Sidebar::placeButton(const char* name, const QString& caption, QRect geometry, SidebarPage page)
{
    auto* button = Place(new QToolButton(this), name, geometry);
    button->setText(caption);
    // The checked state is what shows the current page; setCurrentPage() and the style's :checked
    // rules both rest on it.
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(36, 36));
    buttons_.emplace_back(button, page);
    // Qt has already toggled the button when this runs, so a click on the one that was down has
    // just lifted it. The buttons are put right before pageChosen goes out, and it goes out for a
    // repeated click as well.
    connect(button, &QToolButton::clicked, this, [this, page] {
        setCurrentPage(page); // a click on the button that is down leaves it down
        emit pageChosen(page);
    });
    return button;
}

void Sidebar::setCurrentPage(SidebarPage page)
{
    // setChecked() doesn't emit clicked, so this never comes back through the click handler.
    for (const auto& [button, shown] : buttons_)
        button->setChecked(shown == page);
}

} // namespace tamsel::ui
