#include "ui/widgets/sidebar.h"

#include "ui/fonts.h"
#include "ui/pictures/icons.h"

#include <QButtonGroup>
#include <QFrame>
#include <QToolButton>

namespace tamsel::ui {
namespace {

void AddSeparator(QWidget* parent, int y)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, y, 145, 2);
}

} // namespace

Sidebar::Sidebar(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this))
{
    setObjectName("sPanel1");
    QToolButton* support = AddButton("spdSupport", tr("Support Us! "), {15, 15, 113, 73}, 3);
    support->setFont(TahomaFont(13, true, true));
    support->setIcon(IconOf(Picture::Support));
    QToolButton* dictionary = AddButton("spdTamsel", tr("Tamsel"), {15, 125, 113, 73}, 0);
    dictionary->setIcon(IconOf(Picture::Dictionary));
    dictionary->setCursor(Qt::PointingHandCursor);
    QToolButton* generator = AddButton("spdNG", tr("Name Generator"), {15, 205, 113, 73}, 1);
    generator->setIcon(IconOf(Picture::Generator));
    generator->setCursor(Qt::PointingHandCursor);
    QToolButton* more = AddButton("sbMore", tr("MORE Software "), {15, 420, 113, 77}, 11);
    more->setFont(TahomaFont(12, true, true));
    more->setIcon(IconOf(Picture::MoreSoftware));
    AddSeparator(this, 106);
    AddSeparator(this, 406);
    dictionary->setChecked(true);
    connect(group_, &QButtonGroup::idClicked, this, &Sidebar::clicked);
}

QToolButton* Sidebar::AddButton(const char* name, const QString& caption, QRect place, int tag)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(caption);
    button->setGeometry(place);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(36, 36));
    group_->addButton(button, tag);
    return button;
}

QToolButton* Sidebar::ButtonOfTag(int tag) const
{
    return static_cast<QToolButton*>(group_->button(tag));
}

void Sidebar::SetDown(int tag)
{
    if (QAbstractButton* button = group_->button(tag))
        button->setChecked(true);
}

} // namespace tamsel::ui
