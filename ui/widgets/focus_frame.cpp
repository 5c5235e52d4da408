#include "ui/widgets/focus_frame.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QWidget>

namespace tamsel::ui {

void DrawFocusFrame(QWidget* widget, const QRect& area)
{
    QPainter painter(widget);
    QPen pen(widget->palette().color(QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
    // A white line inside it keeps the frame plain on pictures of the
    // highlight's own blue.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(QRectF(area).adjusted(2.5, 2.5, -2.5, -2.5));
}

namespace {

// The style marks a default button and a focused one with the same
// outline, so a focused default button would look unfocused: this layer
// over the button adds the focus frame.
class DefaultButtonFocusMark : public QWidget {
public:
    explicit DefaultButtonFocusMark(QPushButton* button) : QWidget(button), button_(button)
    {
        setObjectName(QStringLiteral("DefaultButtonFocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(button->rect());
        button->installEventFilter(this);
        show();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            setGeometry(button_->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        if (button_->isDefault() && button_->hasFocus() && button_->window()->testAttribute(Qt::WA_KeyboardFocusChange))
            DrawFocusFrame(this, rect());
    }

private:
    QPushButton* button_;
};

void MarkFocusOfDefaultButtons(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->findChild<DefaultButtonFocusMark*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
            new DefaultButtonFocusMark(button);
    }
}

// Qt drops the mark as a window is shown and activated; it is set again
// each time.
class FocusMarkKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        auto* window = static_cast<QWidget*>(watched);
        if (type == QEvent::Show)
            MarkFocusOfDefaultButtons(window);
        if (type == QEvent::Show || type == QEvent::WindowActivate)
            window->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

} // namespace

void ShowFocusAlways(QWidget* window)
{
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    MarkFocusOfDefaultButtons(window);
    window->installEventFilter(new FocusMarkKeeper(window));
}

} // namespace tamsel::ui
