/*
 * Keeps a link's target as a dynamic property on its control, and passes a target to the shell
 * only after checking that it is a web address.
 */
#include "ui/web_links.h"

#include "platform/web_address.h"

#include <QObject>
#include <QVariant>

namespace tamsel::ui {
namespace {

const char* const kTargetProperty = "target";

} // namespace

void OpenLinkTarget(platform::Shell& shell, QWidget* owner, const QString& target)
{
    if (platform::IsWebAddress(target))
        shell.Open(owner, target);
}

void SetTarget(QObject* control, const QString& target)
{
    control->setProperty(kTargetProperty, target);
}

QString TargetOf(const QObject* control)
{
    // A control that was never given a target also yields an empty string.
    return control != nullptr ? control->property(kTargetProperty).toString() : QString();
}

} // namespace tamsel::ui
