#include "ui/widgets/focus_frame.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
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

// Qt drops the mark as a window is shown and activated; it is set again
// each time.
class FocusMarkKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::WindowActivate)
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

} // namespace

void ShowFocusAlways(QWidget* window)
{
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    window->installEventFilter(new FocusMarkKeeper(window));
}

} // namespace tamsel::ui
