#include "layout_check.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace tamsel::test {
namespace {

// Room a push button's frame and padding take on each side of its text.
constexpr int kPushButtonMargin = 6;

// Qt's own inner parts of a control (tab scroll arrows and the like).
bool IsQtPart(const QWidget* widget)
{
    return widget->objectName().startsWith(QLatin1String("qt_"));
}

// A bare frame: an outline or a panel drawn under the controls on it.
bool IsBackground(const QWidget* widget)
{
    return widget->metaObject() == &QFrame::staticMetaObject;
}

// The width a caption needs. A push button's size hint is never under the
// style's usual button width, which says nothing of its text: the text and
// the button's margins are measured instead.
int NeededWidth(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QPushButton*>(control); button && button->icon().isNull()) {
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        return button->fontMetrics().horizontalAdvance(shown) + 2 * kPushButtonMargin;
    }
    return control->sizeHint().width();
}

// A control whose text must show whole: a button or a label of one line of
// text. Pictures and wrapped text are left out.
bool IsCaptioned(const QWidget* control)
{
    if (!control->isVisible() || IsQtPart(control))
        return false;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return !button->text().isEmpty();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return !label->text().isEmpty() && !label->wordWrap();
    return false;
}

QString NameOf(const QWidget* control)
{
    const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                         : control->objectName();
    const QString text = control->property("text").toString();
    return text.isEmpty() ? name : name + " (\"" + text + "\")";
}

void CheckCaption(const QWidget* control, QStringList& faults)
{
    const int needed = NeededWidth(control);
    if (control->width() < needed)
        faults << QStringLiteral("%1 is %2 wide, its caption needs %3")
                      .arg(NameOf(control))
                      .arg(control->width())
                      .arg(needed);
    if (control->height() < control->fontMetrics().height())
        faults << QStringLiteral("%1 is %2 high, its font needs %3")
                      .arg(NameOf(control))
                      .arg(control->height())
                      .arg(control->fontMetrics().height());
    if (!control->parentWidget()->rect().contains(control->geometry()))
        faults << QStringLiteral("%1 reaches out of %2").arg(NameOf(control), control->parentWidget()->objectName());
}

// A captioned control against every other shown control beside it.
void CheckOverlaps(const QWidget* control, QStringList& faults)
{
    for (const QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == control || !other->isVisible() || IsQtPart(other) || IsBackground(other))
            continue;
        // A pair of captioned controls is reported once.
        if (IsCaptioned(other) && std::less<>{}(other, control))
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
