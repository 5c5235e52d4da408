#include "ui/web_links.h"

#include "platform/web_address.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/palette_colour.h"

#include <QUrl>

namespace tamsel::ui {
namespace {

const char* const kTargetProperty = "target";

// What a screen reader says for a link picture: what it opens or does.
QString LinkPictureName(SupportPicture picture)
{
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

void OpenLinkTarget(platform::Shell& shell, QWidget* owner, const QString& target)
{
    if (platform::IsWebAddress(target))
        shell.Open(owner, target);
}

ClickLabel* CreateLinkLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour)
{
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setCursor(Qt::PointingHandCursor);
    QFont underlined; // only the underline is set; family and size follow the parent
    underlined.setUnderline(true);
    label->setFont(underlined);
    SetColour(label, colour);
    label->setLink(true);
    return label;
}

ClickLabel* CreateLinkPicture(QWidget* parent, const char* name, SupportPicture picture, const QRect& geometry)
{
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setPixmap(SupportPixmapOf(picture, geometry.size(), label->devicePixelRatioF()));
    label->setCursor(Qt::PointingHandCursor);
    label->setLink(true);
    label->setAccessibleName(LinkPictureName(picture));
    return label;
}

void SetTarget(QObject* control, const QString& target)
{
    control->setProperty(kTargetProperty, target);
}

QString TargetOf(const QObject* control)
{
    return control != nullptr ? control->property(kTargetProperty).toString() : QString();
}

} // namespace tamsel::ui
