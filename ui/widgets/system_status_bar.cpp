#include "ui/widgets/system_status_bar.h"

#include "core/uptime_text.h"

#include <QLabel>
#include <QTimer>

namespace tamsel::ui {
namespace {

constexpr int kFixedPanelWidths[] = {140, 85, 360};

QLabel* MakePanel(const QString& text, const QString& name, QWidget* parent)
{
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(name);
    panel->setAlignment(Qt::AlignCenter);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

} // namespace

SystemStatusBar::SystemStatusBar(platform::SystemFigures& figures, const QString& homePage, QWidget* parent)
    : QStatusBar(parent), figures_(figures), timer_(new QTimer(this))
{
    setObjectName("SB");
    setSizeGripEnabled(false);
    setFixedHeight(22);
    const QString startTexts[] = {tr("Memory Usage : 100%"), tr("Power : 100%"), tr("System Uptime : -"), homePage};
    for (int i = 0; i < 4; ++i) {
        panels_[i] = MakePanel(startTexts[i], QString("SBPanel%1").arg(i), this);
        if (i < 3) {
            panels_[i]->setFixedWidth(kFixedPanelWidths[i]);
            addWidget(panels_[i]);
        } else {
            addWidget(panels_[i], 1);
        }
    }
    timer_->setObjectName("Timer1");
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &SystemStatusBar::refreshFigures);
    timer_->start();
}

QString SystemStatusBar::panelText(int panel) const
{
    return panels_.at(static_cast<std::size_t>(panel))->text();
}

void SystemStatusBar::refreshFigures()
{
    panels_[0]->setText(tr("Memory Usage : %1%").arg(figures_.MemoryLoadPercent()));
    panels_[1]->setText(tr("Power : %1%").arg(figures_.BatteryChargePercent()));
    panels_[2]->setText(
        tr("System Uptime : %1").arg(QString::fromStdString(UptimeText(figures_.UptimeMilliseconds()))));
}

} // namespace tamsel::ui
