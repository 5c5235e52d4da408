#include "ui/web_links.h"

#include "ui/click_label.h"

#include <QUrl>

namespace tamsel::ui {
namespace {

const char* const kTargetProperty = "target";

// Tolerant parsing: a payment page address carries plain spaces.
bool IsHttpAddress(const QString& target)
{
    const QUrl url(target, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

} // namespace

void OpenLinkTarget(platform::Shell& shell, QWidget* owner, const QString& target, platform::ShowMode mode)
{
    if (IsHttpAddress(target))
        shell.Open(owner, target, mode);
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
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

ClickLabel* CreateLinkPicture(QWidget* parent, const char* name, SupportPicture picture, const QRect& geometry)
{
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setPixmap(SupportPixmapOf(picture, geometry.size(), label->devicePixelRatioF()));
    label->setCursor(Qt::PointingHandCursor);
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
