/*
 * Turns a label's mouse and key events into signals. The focus policy is the only record of being
 * a link: setLink writes it, and isLink, which the key handling asks, reads it back.
 */
#include "ui/widgets/click_label.h"

#include "ui/widgets/focus_frame.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tamsel::ui {
namespace {

bool IsPressKey(const QKeyEvent& event)
{
    const int key = event.key();
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // The keypad's Enter carries KeypadModifier, so that flag is ignored; Shift+Enter and the like
    // do not count.
    return press && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void ClickLabel::setLink(bool link)
{
    setFocusPolicy(link ? Qt::StrongFocus : Qt::NoFocus);
    // Changing the policy does not take away focus the label already has, so it is moved on.
    if (!link && hasFocus())
        focusNextChild();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the label and released outside is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    if (isLink() && IsPressKey(*event)) {
        // A held key clicks once; its repeats are swallowed.
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus())
        DrawFocusFrame(this, rect());
}

} // namespace tamsel::ui
