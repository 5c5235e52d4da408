/*
 * Shows a small trend chart and one line of figures for the dictionary entry on view. An entry
 * arrives through showEntry(), which looks up its records, narrows them to the sexes its meaning
 * names, and keeps the name and sexes in name_ and sexes_. A click on the chart later sends just
 * those two on in chartRequested, so they have to match the lines drawn. besideMeaning() ties a
 * glance to a meaning view, whose signals then fill and empty it.
 */
#include "ui/widgets/popularity_glance.h"

#include "core/popularity_table.h"
#include "ui/data/popularity_figures.h"
#include "ui/text_conversion.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/meaning_view.h"
#include "ui/widgets/popularity_chart.h"
#include "ui/widgets/widget_names.h"

#include <QLabel>

#include <algorithm>

namespace tamsel::ui {
namespace {

constexpr int kGap = 6;

// The sexes the meaning's tags name, of those with records; all of them when
// the tags name none that has.
std::vector<NamePopularity> TaggedRecords(std::vector<NamePopularity> records, std::string_view meaning)
{
    const bool boy = meaning.find("[B]") != std::string_view::npos;
    const bool girl = meaning.find("[G]") != std::string_view::npos;
    std::vector<NamePopularity> tagged;
    for (const NamePopularity& record : records) {
        if ((record.WhichSex() == Sex::Boy && boy) || (record.WhichSex() == Sex::Girl && girl))
            tagged.push_back(record);
    }
    // A meaning tagged [B] for a name with only a girls' record matches nothing, so the girls'
    // record is returned rather than an empty list.
    return tagged.empty() ? records : tagged;
}

SexChoice SexesOf(const std::vector<NamePopularity>& records)
{
    // No records also gives Both; only a single record narrows the choice.
    if (records.size() != 1)
        return SexChoice::Both;
    return records.front().WhichSex() == Sex::Boy ? SexChoice::Boys : SexChoice::Girls;
}

} // namespace

PopularityGlance::PopularityGlance(QWidget* parent) : QFrame(parent)
{
    setObjectName(QLatin1String(widget_names::kPopularityGlance));
    setFrameShape(QFrame::StyledPanel);
    // Without this Qt leaves a child widget's background unfilled, and the white set below would
    // not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    // The parts are placed when the glance gets its size (see resizeEvent()).
    chart_ = Place(new PopularityChart(PopularityChart::Look::Glance, this), widget_names::kPopularityTrendLine);
    chart_->setToolTip(tr("U.S. births per year since 1880; click for the chart"));
    chart_->setAccessibleName(tr("Show the popularity chart"));
    figures_ = Place(new QLabel(this), widget_names::kPopularityFigures);
    figures_->setTextFormat(Qt::PlainText);
    figures_->setAlignment(Qt::AlignCenter);
    // The name is empty until an entry is shown and again after clear(), so a click then asks for
    // nothing.
    connect(chart_, &PopularityChart::activated, this, [this] {
        if (!name_.isEmpty())
            emit chartRequested(name_, sexes_);
    });
    clear();
}

PopularityGlance* PopularityGlance::besideMeaning(MeaningView* meaning)
{
    // Read before the resize, since the glance is placed by the old right edge. A meaning at x 10
    // and 600 wide shrinks to 426 and ends at 435; the glance starts at 609 + 1 - 168 = 442, which
    // leaves the gap of 6.
    const QRect place = meaning->geometry();
    meaning->resize(place.width() - kWidth - kGap, place.height());
    auto* glance = Place(new PopularityGlance(meaning->parentWidget()), nullptr,
                         {place.right() + 1 - kWidth, place.top(), kWidth, place.height()});
    connect(meaning, &MeaningView::entryShown, glance,
            [glance](std::string_view name, std::string_view text) { glance->showEntry(name, text); });
    // The signal also fires when new text is set, so only an empty document clears the glance.
    connect(meaning, &QTextEdit::textChanged, glance, [glance, meaning] {
        if (meaning->document()->isEmpty())
            glance->clear();
    });
    return glance;
}

void PopularityGlance::showEntry(std::string_view entryName, std::string_view meaning)
{
    // The same key serves the lookup and the name shown, so a click asks for the name the records
    // were found under.
    const std::string_view key = PopularityKeyOf(entryName);
    name_ = FromWindows1252(key);
    chart_->setEnabled(true);
    const std::vector<NamePopularity> records = TaggedRecords(FindPopularity(key), meaning);
    sexes_ = SexesOf(records);
    QList<ChartSeries> lines;
    // One series for each record lets each sex have its own colour.
    for (const NamePopularity& record : records)
        lines.append(SeriesOf({record}, PopularityMeasure::Births, name_, SexColour(record.WhichSex())));
    chart_->setSeries(lines);
    chart_->setMessage(records.empty() ? tr("No U.S. records") : QString());
    // The search below needs at least one record: on an empty list it would give the end, which
    // must not be read.
    if (records.empty()) {
        figures_->clear();
        return;
    }
    // The figures of the sex with the most births in its last year.
    const auto shown = std::ranges::max_element(records, {}, [](const NamePopularity& record) {
        // Pairs compare the year first and the births second: 90 births in 2024 beat 5000 in 2010,
        // and with equal years the larger number wins.
        return std::pair(record.LastYear(), record.Births(record.LastYear()));
    });
    figures_->setText(FigureLine(*shown));
}

void PopularityGlance::clear()
{
    name_.clear();
    chart_->setEnabled(false);
    chart_->setSeries({});
    chart_->setMessage({});
    figures_->clear();
}

QString PopularityGlance::figureLine() const
{
    return figures_->text();
}

void PopularityGlance::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const QRect inside = contentsRect();
    // The figures get a strip of one text line plus 4 pixels at the bottom, the chart the rest.
    // With 100 pixels inside and a font 16 high, the chart is 80 high and the figures 20.
    const int line = figures_->fontMetrics().height() + 4;
    chart_->setGeometry(inside.left(), inside.top(), inside.width(), inside.height() - line);
    figures_->setGeometry(inside.left(), inside.bottom() + 1 - line, inside.width(), line);
}

} // namespace tamsel::ui
