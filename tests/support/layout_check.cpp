#include "layout_check.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace tamsel::test {
namespace {

// A control whose text must show whole: a button or a label of one line of
// text. Pictures, wrapped text and Qt's own inner parts (which have no
// names) are left out.
bool IsCaptioned(const QWidget* control)
{
    if (!control->isVisible() || control->objectName().isEmpty())
        return false;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return !button->text().isEmpty();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return !label->text().isEmpty() && !label->wordWrap();
    return false;
}

QString NameOf(const QWidget* control)
{
    return control->objectName() + " (\"" + control->property("text").toString() + "\")";
}

void CheckCaption(const QWidget* control, QStringList& faults)
{
    const QSize needed = control->sizeHint();
    if (control->width() < needed.width())
        faults << QStringLiteral("%1 is %2 wide, its caption needs %3")
                      .arg(NameOf(control))
                      .arg(control->width())
                      .arg(needed.width());
    if (control->height() < control->fontMetrics().height())
        faults << QStringLiteral("%1 is %2 high, its font needs %3")
                      .arg(NameOf(control))
                      .arg(control->height())
                      .arg(control->fontMetrics().height());
    if (!control->parentWidget()->rect().contains(control->geometry()))
        faults << QStringLiteral("%1 reaches out of %2").arg(NameOf(control), control->parentWidget()->objectName());
}

void CheckOverlaps(const QWidget* control, QStringList& faults)
{
    const QList<QWidget*> siblings = control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* other : siblings) {
        // Each pair once: only against the siblings after this one.
        if (siblings.indexOf(other) <= siblings.indexOf(const_cast<QWidget*>(control)) || !IsCaptioned(other))
            continue;
        if (control->geometry().intersects(other->geometry()))
            faults << QStringLiteral("%1 covers %2").arg(NameOf(control), NameOf(other));
    }
}

} // namespace

QStringList LayoutFaults(const QWidget* window)
{
    QStringList faults;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!IsCaptioned(control))
            continue;
        CheckCaption(control, faults);
        CheckOverlaps(control, faults);
    }
    return faults;
}

} // namespace tamsel::test
