#include "ui/widgets/header_band.h"

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/main_window_names.h"
#include "ui/pictures/icons.h"
#include "ui/program_version.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/controls.h"

#include <QToolButton>

namespace tamsel::ui {
namespace {

namespace names = main_window_names;

// Where each control stands.
namespace place {
constexpr QRect kProgramIcon(16, 12, 32, 32);
constexpr QRect kTitle(56, 8, 129, 21);
constexpr QRect kVersion(184, 11, 57, 16);
constexpr QRect kCopyright(56, 34, 400, 16);
constexpr QSize kButton(24, 24);
// The buttons form a two by two block in steps of 25 pixels, which leaves one pixel between
// neighbours: 680 + 24 = 704, and the next starts at 705.
constexpr QPoint kHomeButton(680, 5);
constexpr QPoint kAboutButton(705, 5);
constexpr QPoint kUpdateButton(680, 30);
constexpr QPoint kDonateButton(705, 30);
} // namespace place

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
    setObjectName(QLatin1String(names::kHeaderBand));
    // A plain child widget does not fill its background by itself; without this the band colour
    // would not show.
    setAutoFillBackground(true);
    QPalette band = palette();
    band.setColor(QPalette::Window, kBandBlue);
    band.setColor(QPalette::WindowText, Qt::white);
    setPalette(band);

    icon_ = Place(new ClickLabel(this), names::kProgramIcon, place::kProgramIcon);
    // The 32 matches the side of place::kProgramIcon; change both together.
    icon_->setPixmap(PixmapOf(Picture::Program, 32, devicePixelRatioF()));

    title_ = Place(new QLabel(this), names::kTitle, place::kTitle);
    title_->setFont(ComicFont(15, true));

    version_ = Place(new ClickLabel(QString::fromLatin1(kProgramVersion), this), names::kVersion, place::kVersion);
    version_->setAlignment(Qt::AlignCenter);
    version_->setFont(ComicFont(11, false));
    version_->setAutoFillBackground(true);
    // This is a copy of the palette inherited from the band, so the green stays behind the version
    // alone.
    QPalette green = version_->palette();
    green.setColor(QPalette::Window, kProgramGreen);
    green.setColor(QPalette::WindowText, Qt::white);
    version_->setPalette(green);

    copyright_ = Place(new QLabel(this), names::kCopyright, place::kCopyright);

    // Tab order follows creation unless set otherwise, so these calls run left to right, then
    // down.
    homeButton_ = placeButton(names::kHomeButton, tr("Visit Homepage"), place::kHomeButton);
    aboutButton_ = placeButton(names::kAboutButton, tr("About"), place::kAboutButton);
    updateButton_ = placeButton(names::kUpdateButton, tr("Update Checker"), place::kUpdateButton);
    donateButton_ = placeButton(names::kDonateButton, tr("Donate"), place::kDonateButton);
    homeButton_->setIcon(IconOf(Picture::Home));
    aboutButton_->setIcon(IconOf(Picture::About));
    updateButton_->setIcon(IconOf(Picture::Update));
    donateButton_->setIcon(IconOf(Picture::Donate));
}

QToolButton* HeaderBand::placeButton(const char* name, const QString& hint, QPoint position)
{
    auto* button = Place(new QToolButton(this), name, {position, place::kButton});
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // 18 pixels in a button of 24 leave 3 on each side, room for the 2-pixel focus border.
    button->setIconSize(QSize(18, 18));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QLatin1String(kButtonLook));
    return button;
}

} // namespace tamsel::ui
