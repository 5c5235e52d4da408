/*
 * Draws yearly series as lines with QPainter and reports the year picked by mouse or keys. Setters
 * store their value and ask for a repaint; painting then works out the layout and the value scale
 * afresh from the current series and font. The mouse handler uses the same plot area as the
 * painting, which keeps pointer and picture in step. The hovered year is the state that mouse,
 * keys and painting share, with 0 for none. Each series starts at the first year, so a year's
 * index is its distance from there.
 */
#include "ui/widgets/popularity_chart.h"

#include "core/round_ticks.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tamsel::ui {
namespace {

constexpr int kMostValueSteps = 5;
constexpr int kMostYearSteps = 8;
constexpr int kGap = 6;
constexpr int kSwatch = 12;
// Long enough to show each line's dash pattern in the legend.
constexpr int kLegendLine = 28;
const QColor kAxisColour(96, 96, 96);
const QColor kGridColour(224, 224, 224);
const QColor kHoverColour(128, 128, 128);

// Solid first, then patterns that stay apart at any width.
constexpr Qt::PenStyle kLineStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};

// A fixed locale keeps figures alike on every system: 65482 reads "65,482".
QLocale FigureLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

PopularityChart::PopularityChart(Look look, QWidget* parent) : QWidget(parent), look_(look)
{
    // Without tracking, move events would come only while a button is held down.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    if (look_ == Look::Glance)
        setCursor(Qt::PointingHandCursor);
}

void PopularityChart::setYears(int first, int last)
{
    firstYear_ = first;
    // The years stay at least one apart because xOfYear divides by their difference: 2000 to 2000
    // becomes 2000 to 2001.
    lastYear_ = std::max(first + 1, last);
    update();
}

void PopularityChart::setSeries(QList<ChartSeries> series)
{
    if (series.size() > kMostSeries)
        series.resize(kMostSeries);
    series_ = std::move(series);
    // This signals hoveredYearChanged(0) if a year was open. The new series is already in place,
    // so a slot that reads it does not see the old lines.
    setHoveredYear(0);
    update();
}

void PopularityChart::setMessage(const QString& message)
{
    message_ = message;
    update();
}

void PopularityChart::setValueCaption(const QString& caption)
{
    valueCaption_ = caption;
    update();
}

void PopularityChart::setFractionalValues(bool fractional)
{
    fractional_ = fractional;
    update();
}

void PopularityChart::setHoveredYear(int year)
{
    // 0 means no year and must escape the clamp. With the years 1880 to 2024, 1870 becomes 1880.
    if (year != 0)
        year = std::clamp(year, firstYear_, lastYear_);
    // Mouse moves within one year end here, without a repaint or a signal.
    if (year == hoveredYear_)
        return;
    hoveredYear_ = year;
    update();
    emit hoveredYearChanged(year);
}

QImage PopularityChart::picture(QSize size, qreal scale) const
{
    // The image holds scaled pixels while its pixel ratio lets the painter go on in logical ones:
    // 540 by 300 at scale 2 gives 1080 by 600 pixels.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The layout is measured with the widget's font, which a painter on an image does not take
    // over by itself.
    painter.setFont(font());
    paintChart(painter, size, false);
    return image;
}

QPen PopularityChart::linePen(int series) const
{
    // value() gives a default series for an index out of range, where operator[] would not allow
    // one.
    QPen pen(series_.value(series).colour, look_ == Look::Full ? 2.0 : 1.5);
    pen.setStyle(kLineStyles[static_cast<std::size_t>(series) % std::size(kLineStyles)]);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QSize PopularityChart::sizeHint() const
{
    return look_ == Look::Full ? QSize(540, 300) : QSize(160, 60);
}

QRect PopularityChart::plotArea(QSize size) const
{
    // The glance has no labels to make room for: 160 by 60 leaves a plot of 156 by 54.
    if (look_ == Look::Glance)
        return QRect(QPoint(2, 3), size - QSize(4, 6));
    const int line = fontMetrics().height();
    // The labels depend on the values, so new series can move the plot's left edge.
    const int left = valueLabelWidth() + kGap * 2;
    // Room for the caption of the values, clear of the top mark's label.
    const int top = legendHeight(size.width()) + line + line / 2 + kGap;
    const int bottom = line + kGap * 2;
    // With a line height of 16 and one legend row, top is 22 + 16 + 8 + 6 = 52 and bottom 28, so a
    // height of 300 leaves 220. The minimum of 1 keeps a tiny widget from giving an empty plot, by
    // whose width yearAt divides.
    return QRect(left, top, std::max(1, size.width() - left - kGap * 3), std::max(1, size.height() - top - bottom));
}

void PopularityChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paintChart(painter, size(), true);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void PopularityChart::paintChart(QPainter& painter, QSize size, bool withYearBox) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    if (series_.isEmpty()) {
        paintMessage(painter, size);
        return;
    }
    const QRect plot = plotArea(size);
    // Axis and lines get the same top value, or the marks would not fit the lines.
    const double top = valueTop();
    if (look_ == Look::Full) {
        paintValueAxis(painter, plot, top);
        paintYearAxis(painter, plot);
        paintLegend(painter, size);
    }
    paintLines(painter, plot, top, withYearBox);
    // The box comes last so that it lies over the lines.
    if (look_ == Look::Full && hoveredYear_ != 0 && withYearBox)
        paintHoverBox(painter, plot);
}

// The value axis ends at the round mark at or above the highest value.
double PopularityChart::valueTop() const
{
    double highest = 0;
    for (const ChartSeries& series : series_) {
        for (double value : series.values)
            highest = std::max(highest, value);
    }
    // The glance has no marks and uses its full height for the highest value. The 1 stands in when
    // there is nothing above 0, since paintLines divides by the result.
    if (look_ == Look::Glance)
        return highest > 0 ? highest : 1;
    return RoundTicks(0, highest, kMostValueSteps).Values.back();
}

QString PopularityChart::valueText(double value) const
{
    // Whole values show no decimals even in fractional mode, with a tolerance for rounding errors.
    // Fractional 3.0 gives "3", 2.5 gives "2.5" and 0.25 gives "0.25".
    if (!fractional_ || std::abs(value - std::round(value)) < 1e-9)
        return FigureLocale().toString(static_cast<qlonglong>(std::llround(value)));
    return FigureLocale().toString(value, 'f', value < 1 ? 2 : 1);
}

int PopularityChart::valueLabelWidth() const
{
    const double top = valueTop();
    // Only half the caption's width counts, as it stands above the plot and may run on over it.
    int widest = fontMetrics().horizontalAdvance(valueCaption_) / 2;
    for (double value : RoundTicks(0, top, kMostValueSteps).Values)
        widest = std::max(widest, fontMetrics().horizontalAdvance(valueText(value)));
    return widest;
}

void PopularityChart::paintValueAxis(QPainter& painter, QRect plot, double top) const
{
    const int line = fontMetrics().height();
    painter.setPen(Qt::black);
    // At a line height of 16 the caption ends 11 pixels above the plot's top, while the top mark's
    // label reaches up 9.
    painter.drawText(QRect(kGap, plot.top() - line * 3 / 2 - kGap / 2, plot.right(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, valueCaption_);
    for (double value : RoundTicks(0, top, kMostValueSteps).Values) {
        // Values grow upwards but y grows downwards: 50 of a top of 200 lies 55 pixels above the
        // bottom of a plot 220 high.
        const double y = plot.bottom() - value / top * plot.height();
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y - line / 2.0, plot.left() - kGap, line), Qt::AlignRight | Qt::AlignVCenter,
                         valueText(value));
    }
    // Drawn after the grid lines so that the axis covers their left ends.
    painter.setPen(kAxisColour);
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
}

void PopularityChart::paintYearAxis(QPainter& painter, QRect plot) const
{
    const int line = fontMetrics().height();
    painter.setPen(kAxisColour);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (double mark : RoundTicks(firstYear_, lastYear_, kMostYearSteps).Values) {
        const int year = static_cast<int>(std::lround(mark));
        // A round mark may fall outside the years, and its label would then stand beside the plot.
        if (year < firstYear_ || year > lastYear_)
            continue;
        const double x = xOfYear(plot, year);
        painter.setPen(kAxisColour);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kGap / 2.0));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x - 40, plot.bottom() + kGap, 80, line), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(year));
    }
}

void PopularityChart::paintLines(QPainter& painter, QRect plot, double top, bool withYearMark) const
{
    // The clip and pens set here must not reach the hover box, which is painted next and may leave
    // the plot.
    painter.save();
    // A line drawn along the top or the bottom of the plot keeps its whole
    // width: a peak stays a peak.
    const int margin = static_cast<int>(std::ceil(linePen(0).widthF()));
    painter.setClipRect(plot.adjusted(-margin, -margin, margin, margin));
    for (int index = 0; index < series_.size(); ++index) {
        const ChartSeries& series = series_[index];
        QPainterPath path;
        // A series shorter than the span of years ends early; values past the last year are left
        // out.
        for (int i = 0; i < series.values.size() && firstYear_ + i <= lastYear_; ++i) {
            const QPointF point(xOfYear(plot, firstYear_ + i), plot.bottom() - series.values[i] / top * plot.height());
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        // The painter still has its default empty brush, so the path is not filled. The hover box
        // sets a brush, another reason to paint it later.
        painter.setPen(linePen(index));
        painter.drawPath(path);
    }
    if (hoveredYear_ != 0 && withYearMark) {
        const double x = xOfYear(plot, hoveredYear_);
        painter.setPen(QPen(kHoverColour, 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    painter.restore();
}

// Counts rows by the same wrapping rule as paintLegend; change both together, or the legend runs
// into the plot. At a width of 200, labels 40 wide make entries of 92: two fit, ending at 190, and
// the third starts a new row.
int PopularityChart::legendHeight(int width) const
{
    const int line = fontMetrics().height();
    int x = kGap, rows = 1;
    for (const ChartSeries& series : series_) {
        const int entry = kLegendLine + kGap + fontMetrics().horizontalAdvance(series.label) + kGap * 3;
        if (x + entry > width && x > kGap) {
            ++rows;
            x = kGap;
        }
        x += entry;
    }
    return rows * line + kGap;
}

void PopularityChart::paintLegend(QPainter& painter, QSize size) const
{
    const int line = fontMetrics().height();
    int x = kGap, y = kGap / 2;
    for (int index = 0; index < series_.size(); ++index) {
        const ChartSeries& series = series_[index];
        const int text = fontMetrics().horizontalAdvance(series.label);
        const int entry = kLegendLine + kGap + text + kGap * 3;
        // An entry wider than the chart stays at the start of its row instead of leaving an empty
        // row above.
        if (x + entry > size.width() && x > kGap) {
            x = kGap;
            y += line;
        }
        painter.setPen(linePen(index));
        painter.drawLine(QPointF(x, y + line / 2.0), QPointF(x + kLegendLine, y + line / 2.0));
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + kLegendLine + kGap, y, text + 1, line), Qt::AlignLeft | Qt::AlignVCenter,
                         series.label);
        x += entry;
    }
}

void PopularityChart::paintHoverBox(QPainter& painter, QRect plot) const
{
    const int index = hoveredYear_ - firstYear_;
    QStringList lines{QString::number(hoveredYear_)};
    for (const ChartSeries& series : series_) {
        // A missing note and an empty one both read "no records".
        const QString note = index < series.notes.size() ? series.notes[index] : QString();
        lines.append(series.label + QStringLiteral(": ") + (note.isEmpty() ? tr("no records") : note));
    }
    const int line = fontMetrics().height();
    int width = 0;
    for (const QString& text : lines)
        width = std::max(width, fontMetrics().horizontalAdvance(text));
    QRect box(0, plot.top() + kGap, width + kSwatch + kGap * 3, line * static_cast<int>(lines.size()) + kGap);
    const int x = static_cast<int>(xOfYear(plot, hoveredYear_));
    // The box goes right of the year's line if it fits, else left, but not past the plot's left
    // edge. With the plot's right at 520, the line at 450 and a width of 120, it would end at 576,
    // so it starts at 324.
    box.moveLeft(x + kGap + box.width() <= plot.right() ? x + kGap : std::max(plot.left(), x - kGap - box.width()));
    painter.setPen(kAxisColour);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i) {
        const QRect row(box.left() + kGap, box.top() + kGap / 2 + i * line, box.width() - kGap, line);
        if (i > 0)
            painter.fillRect(QRect(row.left(), row.center().y() - 1, kSwatch / 2, 3), series_[i - 1].colour);
        painter.drawText(row.adjusted(i > 0 ? kSwatch : 0, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
}

void PopularityChart::paintMessage(QPainter& painter, QSize size) const
{
    painter.setPen(kAxisColour);
    painter.drawText(QRect(QPoint(0, 0), size).adjusted(kGap, kGap, -kGap, -kGap), Qt::AlignCenter | Qt::TextWordWrap,
                     message_);
}

double PopularityChart::xOfYear(QRect plot, int year) const
{
    // With 1880 to 2024 over 432 pixels each year takes 3, so 1890 lies 30 from the left.
    return plot.left() + static_cast<double>(year - firstYear_) * plot.width() / (lastYear_ - firstYear_);
}

int PopularityChart::yearAt(QRect plot, double x) const
{
    // The inverse of xOfYear, rounded to the nearest year: 31 pixels in, on that same plot, is
    // 10.33 years and gives 1890. The clamp serves positions a little outside the plot.
    const double share = (x - plot.left()) / plot.width();
    return std::clamp(firstYear_ + static_cast<int>(std::lround(share * (lastYear_ - firstYear_))), firstYear_,
                      lastYear_);
}

void PopularityChart::mouseMoveEvent(QMouseEvent* event)
{
    if (look_ == Look::Glance || series_.isEmpty())
        return;
    const QRect plot = plotArea(size());
    const QPoint at = event->position().toPoint();
    // The margin at both sides makes the first and last year easier to hit; anywhere else closes
    // the year box.
    setHoveredYear(plot.adjusted(-kGap, 0, kGap, 0).contains(at) ? yearAt(plot, at.x()) : 0);
}

void PopularityChart::mouseReleaseEvent(QMouseEvent* event)
{
    // Acting on release lets the user call off a click by dragging away from the widget first.
    if (look_ == Look::Glance && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated();
    QWidget::mouseReleaseEvent(event);
}

// A year box left open on a page no longer shown would greet the next visit.
void PopularityChart::hideEvent(QHideEvent* event)
{
    setHoveredYear(0);
    QWidget::hideEvent(event);
}

void PopularityChart::leaveEvent(QEvent* event)
{
    // With the focus, the year stays open for the arrow keys after the mouse has gone.
    if (!hasFocus())
        setHoveredYear(0);
    QWidget::leaveEvent(event);
}

// A glance is a link: Enter and Space open its chart, as a click does.
void PopularityChart::activateByKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit activated();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The arrow keys walk through the years, a page key by ten, Home and End to
// the ends; Escape hides the figures.
void PopularityChart::keyPressEvent(QKeyEvent* event)
{
    if (look_ == Look::Glance)
        return activateByKey(event);
    // With no year open, the start is one past the last, so Left opens the last year; Page Up goes
    // from 2025 to 2015. Right and Page Down open the last year directly. Steps past either end
    // are clamped by setHoveredYear.
    const int from = hoveredYear_ != 0 ? hoveredYear_ : lastYear_ + 1;
    int to = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        to = from - 1;
        break;
    case Qt::Key_Right:
        to = hoveredYear_ != 0 ? from + 1 : lastYear_;
        break;
    case Qt::Key_PageUp:
        to = from - 10;
        break;
    case Qt::Key_PageDown:
        to = hoveredYear_ != 0 ? from + 10 : lastYear_;
        break;
    case Qt::Key_Home:
        to = firstYear_;
        break;
    case Qt::Key_End:
        to = lastYear_;
        break;
    case Qt::Key_Escape:
        // With nothing to close, Escape passes on, so a parent can use it. Otherwise `to` stays 0,
        // which closes the box.
        if (hoveredYear_ == 0)
            return QWidget::keyPressEvent(event);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    if (series_.isEmpty())
        return QWidget::keyPressEvent(event);
    setHoveredYear(to);
}

} // namespace tamsel::ui
