#pragma once

#include "core/popularity_table.h"
#include "ui/widgets/popularity_chart.h"

#include <QString>

#include <vector>

namespace tamsel::ui {

enum class PopularityMeasure { Births, SharePerMillion };
enum class SexChoice { Boys, Girls, Both };

// The colours of the meaning's gender tags: boys blue, girls red.
QColor SexColour(Sex sex);

// Figures as the U.S. records print them: "9,842".
QString FigureText(long number);

// The records of one name that the choice takes, girls first.
std::vector<NamePopularity> RecordsFor(const std::vector<NamePopularity>& records, SexChoice choice);

// One line of a chart for the records of one name, added year by year.
ChartSeries SeriesOf(const std::vector<NamePopularity>& records, PopularityMeasure measure, const QString& label,
                     const QColor& colour);

// The glance's line of figures for one sex's records: the last year with
// records, its rank when among the top 1,000, and its births, e.g.
// "2024: #12 · 9,842 girls".
QString FigureLine(const NamePopularity& records);

// What the chart page says of one name's records: peak year and births,
// best rank and its year, the last year's rank and births, total since the
// first year, first year; one sentence per sex.
QString SummaryOf(const NamePopularity& records);

} // namespace tamsel::ui
