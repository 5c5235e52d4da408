#include "ui/widgets/header_band.h"

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/pictures/icons.h"
#include "ui/program_version.h"
#include "ui/widgets/click_label.h"

#include <QToolButton>

namespace tamsel::ui {
namespace {

// Flat on the band until pointed at; the focus is a white frame, plain on
// the blue where the style's own mark is faint.
const char* const kButtonLook = "QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 0px; }"
                                "QToolButton:hover { background-color: rgba(255, 255, 255, 60);"
                                " border-color: rgba(255, 255, 255, 160); }"
                                "QToolButton:pressed { background-color: rgba(0, 0, 0, 50); }"
                                "QToolButton:focus { border: 2px solid white; }";

} // namespace

HeaderBand::HeaderBand(QWidget* parent) : QWidget(parent)
{
    setObjectName("Image1");
    setAutoFillBackground(true);
    QPalette band = palette();
    band.setColor(QPalette::Window, kBandBlue);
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

    version_ = new ClickLabel(QString::fromLatin1(kProgramVersion), this);
    version_->setObjectName("lu");
    version_->setGeometry(184, 11, 57, 16);
    version_->setAlignment(Qt::AlignCenter);
    version_->setFont(ComicFont(11, false));
    version_->setAutoFillBackground(true);
    QPalette green = version_->palette();
    green.setColor(QPalette::Window, kProgramGreen);
    green.setColor(QPalette::WindowText, Qt::white);
    version_->setPalette(green);

    auto* copyright = new QLabel(this);
    copyright->setObjectName("cpr");
    copyright->setGeometry(56, 34, 400, 16);
    copyright_ = copyright;

    homeButton_ = addButton("btnHome", tr("Visit Homepage"), 680, 5);
    aboutButton_ = addButton("btnAbout", tr("About"), 705, 5);
    updateButton_ = addButton("btnUpdate", tr("Update Checker"), 680, 30);
    donateButton_ = addButton("btnDonate", tr("Donate"), 705, 30);
    homeButton_->setIcon(IconOf(Picture::Home));
    aboutButton_->setIcon(IconOf(Picture::About));
    updateButton_->setIcon(IconOf(Picture::Update));
    donateButton_->setIcon(IconOf(Picture::Donate));
}

QToolButton* HeaderBand::addButton(const char* name, const QString& hint, int x, int y)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setGeometry(x, y, 24, 24);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setIconSize(QSize(18, 18));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QLatin1String(kButtonLook));
    return button;
}

} // namespace tamsel::ui
