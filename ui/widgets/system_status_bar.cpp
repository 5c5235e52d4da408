#include "ui/widgets/system_status_bar.h"

#include "core/uptime_text.h"
#include "ui/main_window_names.h"
#include "ui/text_conversion.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/elided_label.h"

#include <QTimer>

#include <algorithm>

namespace tamsel::ui {
namespace {

namespace names = main_window_names;

// The widths of the first three panels; the last takes the rest.
constexpr int kFixedPanelWidths[] = {140, 85, 360};

// Placed when the bar gets its size (see resizeEvent()).
QLabel* PlacePanel(QWidget* parent, const char* name, const QString& text)
{
    auto* panel = Place(new ElidedLabel(text, parent), name);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

} // namespace

SystemStatusBar::SystemStatusBar(platform::SystemFigures& figures, const QString& homePage, QWidget* parent)
    : QStatusBar(parent), figures_(figures), timer_(new QTimer(this))
{
    setObjectName(QLatin1String(names::kStatusBar));
    setSizeGripEnabled(false);
    setFixedHeight(22);
    const QString startTexts[] = {tr("Memory Usage : 100%"), tr("Power : 100%"), tr("System Uptime : -"), homePage};
    // The panels are placed by hand: the bar's own layout adds margins and
    // gaps that would push the last panel past the window's edge.
    for (std::size_t i = 0; i < panels_.size(); ++i)
        panels_[i] = PlacePanel(this, names::kStatusPanels[i], startTexts[i]);
    panels_[3]->setToolTip(homePage);
    timer_->setObjectName(QLatin1String(names::kStatusTimer));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &SystemStatusBar::refreshFigures);
    timer_->start();
}

QString SystemStatusBar::panelText(int panel) const
{
    return this->panel(panel)->text();
}

QLabel* SystemStatusBar::panel(int panel) const
{
    return panels_.at(static_cast<std::size_t>(panel));
}

void SystemStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    int left = 0;
    for (std::size_t i = 0; i < std::size(kFixedPanelWidths); ++i) {
        panels_[i]->setGeometry(left, 0, kFixedPanelWidths[i], height());
        left += kFixedPanelWidths[i];
    }
    panels_.back()->setGeometry(left, 0, std::max(0, width() - left), height());
}

void SystemStatusBar::refreshFigures()
{
    panels_[0]->setText(tr("Memory Usage : %1%").arg(figures_.MemoryLoadPercent()));
    panels_[1]->setText(powerText());
    panels_[2]->setText(tr("System Uptime : %1").arg(FromUtf8(UptimeText(figures_.UptimeMilliseconds()))));
}

// The platform's "unknown" code is no charge; printed, it would read as 255%.
QString SystemStatusBar::powerText() const
{
    const int charge = figures_.BatteryChargePercent();
    if (charge == platform::kNoBatteryFigure)
        return tr("Power : -");
    return tr("Power : %1%").arg(charge);
}

} // namespace tamsel::ui
