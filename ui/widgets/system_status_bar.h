#pragma once

#include "platform/system_figures.h"

#include <QStatusBar>

#include <array>

class QLabel;
class QTimer;

namespace tamsel::ui {

// Memory load, battery charge and uptime, refreshed every second, and the
// home page address. The panels keep fixed widths and the last one takes
// what is left of the bar, so all four fit whatever their texts.
class SystemStatusBar : public QStatusBar {
    Q_OBJECT
public:
    SystemStatusBar(platform::SystemFigures& figures, const QString& homePage, QWidget* parent);

    QString panelText(int panel) const;
    QLabel* panel(int panel) const;

public slots:
    void refreshFigures();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString powerText() const;

    platform::SystemFigures& figures_;
    std::array<QLabel*, 4> panels_{};
    QTimer* timer_;
};

} // namespace tamsel::ui
