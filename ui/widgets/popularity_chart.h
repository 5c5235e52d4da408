#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPen>
#include <QString>
#include <QWidget>

namespace tamsel::ui {

// One line of the chart: a value for each year from the chart's first year.
struct ChartSeries {
    QString label; // in the legend and the hover box
    QColor colour;
    QList<double> values;
    QList<QString> notes; // what the hover box says of each year, e.g. "65,482 · #2"
};

// A line chart of values per year, drawn by hand: axes with marks at round
// numbers, up to five lines, each in its colour and its own dash pattern, a
// legend, and a box with the figures of the year under the mouse (or chosen
// with the arrow keys). The glance look is the lines alone, small, for
// beside a meaning; a click on it asks for the full chart.
class PopularityChart : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMostSeries = 5;
    enum class Look { Full, Glance };

    explicit PopularityChart(Look look, QWidget* parent = nullptr);

    void setYears(int first, int last);
    int firstYear() const { return firstYear_; }
    int lastYear() const { return lastYear_; }
    // Lines beyond the fifth are dropped; the year box closes.
    void setSeries(QList<ChartSeries> series);
    const QList<ChartSeries>& series() const { return series_; }
    // What stands in the chart instead of lines when there are none.
    void setMessage(const QString& message);
    QString message() const { return message_; }
    // What the values are, written above the value axis.
    void setValueCaption(const QString& caption);
    // Values shown with decimals (shares) rather than as whole numbers.
    void setFractionalValues(bool fractional);

    int hoveredYear() const { return hoveredYear_; } // 0 when none
    void setHoveredYear(int year);

    // The pen of a line: its series' colour, and a dash pattern of its own
    // for readers who cannot tell the colours apart.
    QPen linePen(int series) const;

    // The chart drawn on a white picture of `size` (logical pixels) at
    // `scale` device pixels per pixel, without the year box.
    QImage picture(QSize size, qreal scale = 1.0) const;
    // Where the lines are drawn in a chart of `size`.
    QRect plotArea(QSize size) const;

    QSize sizeHint() const override;

signals:
    void hoveredYearChanged(int year);
    // A click on the glance, or Enter or Space while it has the focus.
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void activateByKey(QKeyEvent* event);
    void paintChart(QPainter& painter, QSize size, bool withYearBox) const;
    void paintValueAxis(QPainter& painter, QRect plot, double top) const;
    void paintYearAxis(QPainter& painter, QRect plot) const;
    void paintLines(QPainter& painter, QRect plot, double top, bool withYearMark) const;
    void paintLegend(QPainter& painter, QSize size) const;
    void paintHoverBox(QPainter& painter, QRect plot) const;
    void paintMessage(QPainter& painter, QSize size) const;
    double valueTop() const;
    QString valueText(double value) const;
    int legendHeight(int width) const;
    int valueLabelWidth() const;
    int yearAt(QRect plot, double x) const;
    double xOfYear(QRect plot, int year) const;

    Look look_;
    int firstYear_ = 1880;
    int lastYear_ = 2024;
    QList<ChartSeries> series_;
    QString message_;
    QString valueCaption_;
    bool fractional_ = false;
    int hoveredYear_ = 0;
};

} // namespace tamsel::ui
