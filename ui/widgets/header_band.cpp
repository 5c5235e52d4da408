#include "ui/widgets/header_band.h"

#include "ui/widgets/click_label.h"
#include "ui/fonts.h"
#include "ui/pictures/icons.h"

#include <QToolButton>

namespace tamsel::ui {
HeaderBand::HeaderBand(QWidget* parent) : QWidget(parent)
{
    setObjectName("Image1");
    setAutoFillBackground(true);
    QPalette band = palette();
    band.setColor(QPalette::Window, BandColour());
    band.setColor(QPalette::WindowText, Qt::white);
    setPalette(band);

    icon_ = new ClickLabel(this);
    icon_->setObjectName("Icon");
    icon_->setGeometry(16, 12, 32, 32);
    icon_->setPixmap(PixmapOf(Picture::Program, 32, devicePixelRatioF()));

    auto* title = new QLabel(this);
    title->setObjectName("title");
    title->setGeometry(56, 8, 129, 21);
    title->setFont(ComicFont(15, true));
    title_ = title;

    lu_ = new ClickLabel("2015.12", this);
    lu_->setObjectName("lu");
    lu_->setGeometry(184, 11, 57, 16);
    lu_->setAlignment(Qt::AlignCenter);
    lu_->setFont(ComicFont(11, false));
    lu_->setAutoFillBackground(true);
    QPalette green = lu_->palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    green.setColor(QPalette::WindowText, Qt::white);
    lu_->setPalette(green);

    auto* cpr = new QLabel(this);
    cpr->setObjectName("cpr");
    cpr->setGeometry(56, 34, 400, 16);
    cpr_ = cpr;

    btnHome_ = AddButton("btnHome", tr("Visit Homepage"), 680, 5);
    btnAbout_ = AddButton("btnAbout", tr("About"), 705, 5);
    btnUpdate_ = AddButton("btnUpdate", tr("Update Checker"), 680, 30);
    btnDonate_ = AddButton("btnDonate", tr("Donate"), 705, 30);
    btnHome_->setIcon(IconOf(Picture::Home));
    btnAbout_->setIcon(IconOf(Picture::About));
    btnUpdate_->setIcon(IconOf(Picture::Update));
    btnDonate_->setIcon(IconOf(Picture::Donate));
}

QToolButton* HeaderBand::AddButton(const char* name, const QString& hint, int x, int y)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setGeometry(x, y, 24, 24);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setIconSize(QSize(18, 18));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace tamsel::ui
