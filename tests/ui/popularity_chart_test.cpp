// The chart drawn by hand: rendered to a picture, each line must run where
// its values put it, in its colour and inside the plot area only, with the
// marks of both axes labelled; the keyboard walks the years.
#include "ui/fonts.h"
#include "ui/widgets/popularity_chart.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using tamsel::ui::ChartSeries;
using tamsel::ui::PopularityChart;

namespace {

const QColor kGreen(0, 160, 0);
const QColor kPurple(150, 0, 150);

// Values of 1880 to 2024 that rise by 100 a year from 0.
ChartSeries Rising()
{
    ChartSeries series{"Rising", kGreen, {}, {}};
    for (int i = 0; i <= 144; ++i) {
        series.values.append(i * 100.0);
        series.notes.append(QString::number(i * 100));
    }
    return series;
}

ChartSeries Flat(double value, const QColor& colour)
{
    return {"Flat", colour, QList<double>(145, value), QList<QString>(145, QString::number(value))};
}

bool NearColour(QRgb pixel, const QColor& colour)
{
    return std::abs(qRed(pixel) - colour.red()) < 60 && std::abs(qGreen(pixel) - colour.green()) < 60 &&
           std::abs(qBlue(pixel) - colour.blue()) < 60 && QColor(pixel) != Qt::white;
}

// Whether a pixel of the colour lies within `reach` pixels of the point.
bool ColourNear(const QImage& image, QPointF at, const QColor& colour, int reach = 2)
{
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const QPoint p(static_cast<int>(std::lround(at.x())) + dx, static_cast<int>(std::lround(at.y())) + dy);
            if (image.rect().contains(p) && NearColour(image.pixel(p), colour))
                return true;
        }
    }
    return false;
}

bool AnyDarkPixel(const QImage& image, const QRect& area, int below = 100)
{
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y) {
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
            if (qGray(image.pixel(x, y)) < below)
                return true;
        }
    }
    return false;
}

} // namespace

class PopularityChartTest : public QObject {
    Q_OBJECT

private:
    static constexpr QSize kSize{560, 300};

    static std::unique_ptr<PopularityChart> Chart(QList<ChartSeries> series)
    {
        auto chart = std::make_unique<PopularityChart>(PopularityChart::Look::Full);
        chart->setFont(tamsel::ui::WindowFont()); // as on the Popularity page
        chart->setYears(1880, 2024);
        chart->setValueCaption("Births per year");
        chart->setSeries(std::move(series));
        chart->resize(kSize);
        return chart;
    }

private slots:
    void eachLineRunsWhereItsValuesPutIt()
    {
        const auto chart = Chart({Rising(), Flat(5000, kPurple)});
        const QImage picture = chart->picture(kSize).convertToFormat(QImage::Format_RGB32);
        const QRect plot = chart->plotArea(kSize);
        // 14,400 at most: the value axis ends at the round 15,000.
        const double top = 15000;
        for (int year : {1885, 1900, 1950, 2000, 2020}) {
            const double x = plot.left() + (year - 1880) * plot.width() / 144.0;
            const double risingY = plot.bottom() - (year - 1880) * 100.0 / top * plot.height();
            const double flatY = plot.bottom() - 5000 / top * plot.height();
            QVERIFY2(ColourNear(picture, {x, risingY}, kGreen), qPrintable(QString::number(year)));
            QVERIFY2(ColourNear(picture, {x, flatY}, kPurple), qPrintable(QString::number(year)));
            // Not where another value would put it.
            QVERIFY(!ColourNear(picture, {x, plot.bottom() - 12000 / top * plot.height()}, kPurple, 1));
        }
    }

    void nothingOfALineIsDrawnOutsideThePlotArea()
    {
        // The line leaves the plot at its ends and would overshoot them if
        // it were not clipped: a wide pen at the corners.
        const auto chart = Chart({Rising()});
        const QImage picture = chart->picture(kSize).convertToFormat(QImage::Format_RGB32);
        const QRect plot = chart->plotArea(kSize);
        const int legendBottom = plot.top() - chart->fontMetrics().height() * 3 / 2;
        for (int y = legendBottom; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (!plot.contains(x, y))
                    QVERIFY2(!NearColour(picture.pixel(x, y), kGreen),
                             qPrintable(QString("green at %1,%2").arg(x).arg(y)));
            }
        }
    }

    void bothAxesAreLabelledAtTheirMarks()
    {
        const auto chart = Chart({Rising()});
        const QImage picture = chart->picture(kSize).convertToFormat(QImage::Format_RGB32);
        const QRect plot = chart->plotArea(kSize);
        const int line = chart->fontMetrics().height();
        for (double value : {0.0, 5000.0, 10000.0, 15000.0}) {
            const int y = static_cast<int>(plot.bottom() - value / 15000 * plot.height());
            QVERIFY2(AnyDarkPixel(picture, QRect(0, y - line / 3, plot.left() - 4, line * 2 / 3)),
                     qPrintable(QString::number(value)));
        }
        // Between the marks there is no label.
        const int between = static_cast<int>(plot.bottom() - 7500.0 / 15000 * plot.height());
        QVERIFY(!AnyDarkPixel(picture, QRect(0, between - 2, plot.left() - 8, 4)));
        for (int year = 1880; year <= 2020; year += 20) {
            const int x = static_cast<int>(plot.left() + (year - 1880) * plot.width() / 144.0);
            QVERIFY2(AnyDarkPixel(picture, QRect(x - 8, plot.bottom() + 4, 16, line)),
                     qPrintable(QString::number(year)));
        }
        // The legend names the line in its colour.
        QVERIFY(ColourNear(picture, {12, chart->fontMetrics().height() / 2.0 + 3}, kGreen, 4));
    }

    void keepsAtMostFiveLines()
    {
        QList<ChartSeries> seven;
        for (int i = 0; i < 7; ++i)
            seven.append(Flat(i, QColor(i * 30, 0, 0)));
        QCOMPARE(Chart(seven)->series().size(), PopularityChart::kMostSeries);
    }

    void keysWalkTheYears()
    {
        const auto chart = Chart({Rising()});
        chart->show();
        chart->setFocus();
        QSignalSpy hovered(chart.get(), &PopularityChart::hoveredYearChanged);
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Right, 2024}, {Qt::Key_Left, 2023},  {Qt::Key_PageUp, 2013},
            {Qt::Key_Home, 1880},  {Qt::Key_Left, 1880},  {Qt::Key_PageDown, 1890},
            {Qt::Key_End, 2024},   {Qt::Key_Right, 2024}, {Qt::Key_Escape, 0},
        };
        for (const auto& [key, year] : steps) {
            QTest::keyClick(chart.get(), key);
            QCOMPARE(chart->hoveredYear(), year);
        }
        QCOMPARE(hovered.size(), 7);
    }

    void theMouseShowsTheYearUnderIt()
    {
        const auto chart = Chart({Rising()});
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
        const QRect plot = chart->plotArea(kSize);
        const int x = static_cast<int>(plot.left() + (1950 - 1880) * plot.width() / 144.0);
        // Moves of the window's own, as the system reports them: the widget
        // route would move the system's cursor, which a display without a
        // window manager need not follow.
        QTest::mouseMove(chart->windowHandle(), QPoint(x, plot.center().y()));
        QTRY_COMPARE(chart->hoveredYear(), 1950);
        // The box of the year shows its figures on screen: dark text right of
        // the line; the picture copied or saved leaves the box out.
        const QImage shown = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(AnyDarkPixel(shown, QRect(x + 10, plot.top() + 8, 60, 20)));
        const QImage picture = chart->picture(kSize).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!AnyDarkPixel(picture, QRect(x + 10, plot.top() + 8, 60, 20)));
        QTest::mouseMove(chart->windowHandle(), QPoint(2, 2));
        QTRY_COMPARE(chart->hoveredYear(), 0);
    }

    void noLinesShowTheMessage()
    {
        const auto chart = Chart({});
        chart->setMessage("No U.S. records of these names.");
        const QImage picture = chart->picture(kSize).convertToFormat(QImage::Format_RGB32);
        QVERIFY(AnyDarkPixel(picture, picture.rect(), 160));
        QTest::keyClick(chart.get(), Qt::Key_End);
        QCOMPARE(chart->hoveredYear(), 0);
    }

    void thePictureIsSharpAtTwiceTheScale()
    {
        const auto chart = Chart({Rising()});
        const QImage picture = chart->picture(kSize, 2.0);
        QCOMPARE(picture.size(), kSize * 2);
        QCOMPARE(picture.devicePixelRatio(), 2.0);
    }
};

QTEST_MAIN(PopularityChartTest)
#include "popularity_chart_test.moc"
