#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace tamsel::app {

// Calls `onExposed` once, when `window` is first exposed on the screen, then
// stops watching. It watches the whole application, since the window's
// native handle, which receives the expose event, may not exist yet.
class FirstExposure : public QObject {
public:
    FirstExposure(const QWidget& window, std::function<void()> onExposed, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget& window_;
    std::function<void()> onExposed_;
};

} // namespace tamsel::app
