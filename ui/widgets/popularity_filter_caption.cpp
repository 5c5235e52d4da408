/*
 * Puts a popularity filter into words as one translated line. Rank band, trend and order each give
 * a part or an empty string, and the parts that say something are joined by commas.
 */
#include "ui/widgets/popularity_filter_caption.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace tamsel::ui {
namespace {

// Free functions have no tr() of their own, so the translation context is named here.
QString Tr(const char* text)
{
    return QCoreApplication::translate("PopularityFilterCaption", text);
}

QString BandPart(const PopularityFilter& filter, int year)
{
    // The count is grouped in the system's manner, while years go in as plain integers and read
    // "2024", without a separator.
    const QString count = QLocale::system().toString(filter.TopCount);
    switch (filter.Band) {
    case RankBand::Any:
        return {};
    case RankBand::Top:
        return Tr("top %1 of %2").arg(count).arg(year);
    case RankBand::OutsideTop:
        return Tr("outside top %1 of %2").arg(count).arg(year);
    case RankBand::NeverTop1000:
        return Tr("never in the top 1,000");
    case RankBand::NoRecords:
        return Tr("no U.S. records");
    }
    return {};
}

QString TrendPart(const PopularityFilter& filter)
{
    const QString years = filter.Span == 1 ? Tr("over 1 year") : Tr("over %1 years").arg(filter.Span);
    switch (filter.Direction) {
    case Trend::Any:
        return {};
    case Trend::Rising:
        return Tr("rising %1").arg(years);
    case Trend::Falling:
        return Tr("falling %1").arg(years);
    case Trend::Steady:
        return Tr("steady %1").arg(years);
    }
    return {};
}

QString OrderPart(const PopularityFilter& filter, int year)
{
    switch (filter.Order) {
    case ResultOrder::Name:
        return {};
    case ResultOrder::Births:
        return Tr("by births in %1").arg(year);
    case ResultOrder::Rise:
        return Tr("by rise");
    }
    return {};
}

} // namespace

QString PopularityFilterCaption(const PopularityFilter& filter)
{
    // Band and order share this year, so the caption cannot name two different ones.
    const int year = FilterYear(filter);
    QStringList parts;
    for (const QString& part : {BandPart(filter, year), TrendPart(filter), OrderPart(filter, year)}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    // A full caption reads "Popularity: top 100 of 2024, rising over 5 years, by births in 2024";
    // a filter that sets nothing gives an empty string.
    return parts.isEmpty() ? QString() : Tr("Popularity: %1").arg(parts.join(QStringLiteral(", ")));
}

} // namespace tamsel::ui
