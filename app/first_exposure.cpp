/*
 * Listens to the whole application's events until the window's native handle is really exposed,
 * then stops listening and runs the callback.
 */
#include "app/first_exposure.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tamsel::app {

FirstExposure::FirstExposure(const QWidget& window, std::function<void()> onExposed, QObject* parent)
    : QObject(parent), window_(window), onExposed_(std::move(onExposed))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstExposure::eventFilter(QObject* watched, QEvent* event)
{
    const QWindow* shown = window_.windowHandle();
    if (event->type() == QEvent::Expose && shown && watched == shown && shown->isExposed()) {
        // Removed before the callback, so that events handled inside it cannot run it a second
        // time.
        QCoreApplication::instance()->removeEventFilter(this);
        onExposed_();
    }
    return false;
}

} // namespace tamsel::app
