/*
 * Turns the popularity records of a name into chart lines and sentences. RecordsFor narrows the
 * records to the chosen sex, and SeriesOf adds up what it is given year by year, with a note from
 * YearNote beside each value. FigureLine and SummaryOf each word a single record. A rank of 0
 * means unranked throughout and is never printed as a number.
 */
#include "ui/data/popularity_figures.h"

#include "ui/colours.h"
#include "ui/text_conversion.h"

#include <QCoreApplication>
#include <QLocale>

namespace tamsel::ui {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("PopularityFigures", text);
}

QString SexWord(Sex sex)
{
    return sex == Sex::Boy ? Tr("boys") : Tr("girls");
}

QString RankText(int rank)
{
    return QStringLiteral("#") + QString::number(rank);
}

// One record gives "9,842 · #12"; two give the summed births and each rank with its sex, such as
// "10,000 · #12 girls, #850 boys". A year without births gives an empty note.
QString YearNote(const std::vector<NamePopularity>& records, int year)
{
    long births = 0;
    QStringList ranks;
    for (const NamePopularity& record : records) {
        births += record.Births(year);
        // The sex is named by the number of records, not of ranks, so a lone rank among two
        // records still says whose it is.
        if (const int rank = record.Rank(year); rank != 0)
            ranks.append(records.size() > 1 ? RankText(rank) + QLatin1Char(' ') + SexWord(record.WhichSex())
                                            : RankText(rank));
    }
    if (births == 0)
        return {};
    QString note = FigureText(births);
    if (!ranks.isEmpty())
        note += QStringLiteral(" \u00b7 ") + ranks.join(QStringLiteral(", "));
    return note;
}

} // namespace

QColor SexColour(Sex sex)
{
    return sex == Sex::Boy ? kTextBlue : kTextRed;
}

QString FigureText(long number)
{
    // The locale is fixed, so the thousands separator is a comma whatever the user's system uses.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(static_cast<qlonglong>(number));
}

std::vector<NamePopularity> RecordsFor(const std::vector<NamePopularity>& records, SexChoice choice)
{
    std::vector<NamePopularity> taken;
    for (const NamePopularity& record : records) {
        // For Girls the right-hand comparison is false, so a record passes when it is not a boys'
        // one. The order of the input is kept.
        if (choice == SexChoice::Both || (record.WhichSex() == Sex::Boy) == (choice == SexChoice::Boys))
            taken.push_back(record);
    }
    return taken;
}

ChartSeries SeriesOf(const std::vector<NamePopularity>& records, PopularityMeasure measure, const QString& label,
                     const QColor& colour)
{
    // Values and notes get one entry for each year of the table, gaps included, so the same index
    // means the same year in both.
    ChartSeries series{label, colour, {}, {}};
    for (int year = PopularityFirstYear(); year <= PopularityLastYear(); ++year) {
        double births = 0, all = 0;
        for (const NamePopularity& record : records) {
            births += static_cast<double>(record.Births(year));
            all += static_cast<double>(RecordedBirths(year, record.WhichSex()));
        }
        const bool share = measure == PopularityMeasure::SharePerMillion;
        // Shares of several records are pooled, not averaged: 500 births among 2,000,000 recorded
        // give 250 per million. A year with nothing recorded gives 0 instead of a division by
        // zero. The note keeps the plain births under either measure.
        series.values.append(share ? (all > 0 ? births * 1e6 / all : 0.0) : births);
        series.notes.append(YearNote(records, year));
    }
    return series;
}

QString FigureLine(const NamePopularity& records)
{
    const int year = records.LastYear();
    const int rank = records.Rank(year);
    QString line = QString::number(year) + QStringLiteral(": ");
    if (rank != 0)
        line += RankText(rank) + QStringLiteral(" \u00b7 ");
    return line + FigureText(records.Births(year)) + QLatin1Char(' ') + SexWord(records.WhichSex());
}

QString SummaryOf(const NamePopularity& records)
{
    const int last = PopularityLastYear();
    // The name and sex go in with one call; each later arg() fills the lowest marker still left,
    // so the calls must follow the markers' order.
    QString text = Tr("%1, %2: peak %3 with %4")
                       .arg(FromWindows1252(records.Name()), SexWord(records.WhichSex()))
                       .arg(records.PeakYear())
                       .arg(FigureText(records.PeakBirths()));
    if (records.BestRank() != 0)
        text += Tr("; best rank %1 in %2").arg(RankText(records.BestRank())).arg(records.BestRankYear());
    else
        text += Tr("; never in the top 1,000");
    // The table's last year has three cases: no births, births with a rank, and births too few for
    // a rank, which show the figure alone.
    const long lastBirths = records.Births(last);
    if (lastBirths == 0)
        text += Tr("; %1: no records").arg(last);
    else if (records.Rank(last) != 0)
        text += Tr("; %1: %2 with %3").arg(last).arg(RankText(records.Rank(last)), FigureText(lastBirths));
    else
        text += Tr("; %1: %2").arg(last).arg(FigureText(lastBirths));
    return text + Tr("; %1 in all since %2.").arg(FigureText(records.TotalBirths())).arg(records.FirstYear());
}

} // namespace tamsel::ui
