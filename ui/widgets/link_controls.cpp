/*
 * Makes clickable labels of two kinds, underlined text and pictures. Both start as a ClickLabel
 * named and placed by Place, get the hand cursor and are marked with setLink; the text link is
 * then sized to its text, while the picture keeps the given geometry. What a click does is left to
 * the caller, who gets the label back.
 */
#include "ui/widgets/link_controls.h"

#include "ui/widgets/click_label.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/focus_frame.h"
#include "ui/widgets/palette_colour.h"

namespace tamsel::ui {
namespace {

// What a screen reader says for a link picture: what it opens or does.
QString LinkPictureName(SupportPicture picture)
{
    // Without a default case, a compiler that checks enum switches can point out a picture added
    // without a name; the empty return below covers such a value.
    switch (picture) {
    case SupportPicture::FacebookLike:
        return QObject::tr("Like us on Facebook");
    case SupportPicture::FacebookShare:
        return QObject::tr("Share on Facebook");
    case SupportPicture::TwitterTweet:
        return QObject::tr("Tweet on Twitter");
    case SupportPicture::BitcoinDonate:
        return QObject::tr("Donate with Bitcoin");
    case SupportPicture::CoinPaymentsDonate:
        return QObject::tr("Donate with CoinPayments");
    case SupportPicture::SkrillDonate:
        return QObject::tr("Donate with Skrill");
    case SupportPicture::PayeerLogo:
        return QObject::tr("Payeer home page");
    case SupportPicture::AlternativeToBadge:
        return QObject::tr("Like us on AlternativeTo");
    case SupportPicture::MobileOperatorLogo:
        return QObject::tr("Donate by mobile phone");
    }
    return {};
}

} // namespace

ClickLabel* PlaceLink(QWidget* parent, const char* name, const QString& text, QPoint position, const QColor& colour)
{
    // The focus frame is drawn just inside the label: a margin as wide keeps
    // it clear of the text, which stays where it was placed.
    auto* label =
        Place(new ClickLabel(parent), name, {position - QPoint(kFocusFrameWidth, kFocusFrameWidth), QSize(0, 0)});
    // For position (100, 50) the label starts at (97, 47), and this margin of 3 brings the text
    // back to (100, 50).
    label->setMargin(kFocusFrameWidth);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setCursor(Qt::PointingHandCursor);
    QFont underlined;
    underlined.setUnderline(true);
    label->setFont(underlined);
    SetColour(label, colour);
    label->setLink(true);
    // Margin, text and font all count in the size, so this must follow them.
    label->adjustSize();
    return label;
}

ClickLabel* PlaceLinkPicture(QWidget* parent, const char* name, SupportPicture picture, QRect geometry)
{
    auto* label = Place(new ClickLabel(parent), name, geometry);
    label->setPixmap(SupportPixmapOf(picture, geometry.size(), label->devicePixelRatioF()));
    label->setCursor(Qt::PointingHandCursor);
    label->setLink(true);
    // A picture has no text that a screen reader could read instead.
    label->setAccessibleName(LinkPictureName(picture));
    return label;
}

} // namespace tamsel::ui
