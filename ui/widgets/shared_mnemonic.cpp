/*
 * Makes a shortcut letter shared by several controls go round them, one control for each press.
 * The object filters the events of its controls and takes over only ambiguous shortcuts:
 * nextControl() picks the target and ActOn() works it. The place in the round isn't stored but
 * read from the keyboard focus at each press, so moving the focus by other means moves the round
 * too.
 */
#include "ui/widgets/shared_mnemonic.h"

#include <QAbstractButton>
#include <QLabel>
#include <QShortcutEvent>

#include <algorithm>

namespace tamsel::ui {
namespace {

bool HoldsFocus(const QWidget* control)
{
    // ActOn() gives a label's focus to its buddy, so the buddy tells whether the label had the
    // last turn.
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
        control = label->buddy();
    return control->hasFocus();
}

void ActOn(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy()) {
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
    } else {
        if (control->focusPolicy() != Qt::NoFocus)
            control->setFocus(Qt::ShortcutFocusReason);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->animateClick();
    }
    // Marks the focus change as made by keyboard, which styles may go by when deciding whether to
    // show the focus.
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace

// The list must not be empty, as its first control is read for the parent.
SharedMnemonic::SharedMnemonic(std::vector<QWidget*> controls) : QObject(controls.front())
{
    for (QWidget* control : controls) {
        controls_.emplace_back(control);
        control->installEventFilter(this);
    }
}

bool SharedMnemonic::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut || !static_cast<QShortcutEvent*>(event)->isAmbiguous())
        return QObject::eventFilter(watched, event);
    QWidget* next = nextControl();
    if (next == nullptr)
        return QObject::eventFilter(watched, event);
    ActOn(next);
    // Consuming the event keeps the control's own shortcut handling from running as well.
    return true;
}

// A control on a hidden page or tab has no say in the shortcut.
std::vector<QWidget*> SharedMnemonic::reachableControls() const
{
    std::vector<QWidget*> reachable;
    for (const QPointer<QWidget>& control : controls_) {
        // The pointer turns null once its control is destroyed, so a deleted control simply drops
        // out of the round.
        if (control && control->isVisible() && control->isEnabled())
            reachable.push_back(control);
    }
    return reachable;
}

QWidget* SharedMnemonic::nextControl() const
{
    const std::vector<QWidget*> reachable = reachableControls();
    if (reachable.empty())
        return nullptr;
    const auto focused = std::ranges::find_if(reachable, HoldsFocus);
    // With A, B and C reachable, focus on A gives B; focus on C, or on none of them, gives A.
    if (focused == reachable.end() || std::next(focused) == reachable.end())
        return reachable.front();
    return *std::next(focused);
}

} // namespace tamsel::ui
