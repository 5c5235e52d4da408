/*
 * Shows text that can't be edited, lets Tab leave the box, and draws a frame over the text while
 * the box has the focus.
 */
#include "ui/widgets/read_only_text_box.h"

#include "ui/widgets/focus_frame.h"

namespace tamsel::ui {

ReadOnlyTextBox::ReadOnlyTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTabChangesFocus(true);
}

void ReadOnlyTextBox::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (hasFocus())
        DrawFocusFrame(viewport(), viewport()->rect());
}

void ReadOnlyTextBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // The frame is drawn only in paintEvent(), so each focus change has to ask for a repaint.
    viewport()->update();
}

void ReadOnlyTextBox::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

} // namespace tamsel::ui
