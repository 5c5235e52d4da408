/*
 * Shows a popularity filter in two rows of boxes and reads one back from them. The constructor
 * creates the widgets, lays them out, connects them and loads a default filter, in that order,
 * because each step uses the one before. Positions in the combo boxes are cast straight to and
 * from enum values, so captions and enums must change together. Choices that do not apply are
 * disabled but keep their values, and filter() returns those as well.
 */
#include "ui/dialogs/popularity_filter_group.h"

#include "core/popularity_table.h"
#include "ui/dialogs/search_options_dialog_names.h"
#include "ui/widgets/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace tamsel::ui {
namespace {

namespace names = search_options_dialog_names;

constexpr int kRowSpacing = 2;
constexpr int kColumnSpacing = 4;

// The buddy has to exist already, so the rows below create each control before its label. The
// buddy gets the focus when the label's shortcut letter is pressed.
QLabel* BuddyLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy)
{
    auto* label = Place(new QLabel(caption, parent), name);
    label->setBuddy(buddy);
    return label;
}

// The captions keep the order given, so a caption's position is the number that load and filter
// exchange with the enums.
QComboBox* Choices(QWidget* parent, const char* name, const QStringList& captions)
{
    auto* box = Place(new QComboBox(parent), name);
    box->addItems(captions);
    return box;
}

} // namespace

PopularityFilterGroup::PopularityFilterGroup(QWidget* parent) : QGroupBox(tr(" Popularity "), parent)
{
    setObjectName(QLatin1String(names::kPopularity));
    createRankRow();
    createTrendRow();
    placeRows();
    // These three boxes decide which others apply. The count, the year and the span affect no
    // other control and need no connection.
    connect(band_, &QComboBox::currentIndexChanged, this, &PopularityFilterGroup::enableChoices);
    connect(trend_, &QComboBox::currentIndexChanged, this, &PopularityFilterGroup::enableChoices);
    connect(order_, &QComboBox::currentIndexChanged, this, &PopularityFilterGroup::enableChoices);
    load(PopularityFilter{});
}

void PopularityFilterGroup::createRankRow()
{
    // In the order of RankBand.
    band_ = Choices(
        this, names::kRankBand,
        {tr("Any rank"), tr("In the top"), tr("Not in the top"), tr("Never in top 1,000"), tr("No U.S. records")});
    topCount_ = Place(new QComboBox(this), names::kTopCount);
    topCount_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The number is stored as item data beside its caption, so the digit grouping of the user's
    // locale need not be parsed back.
    for (int count : kTopCounts)
        topCount_->addItem(QLocale::system().toString(count), count);
    rankLabel_ = BuddyLabel(this, names::kRankLabel, tr("R&ank:"), band_);
    year_ = Place(new QSpinBox(this), names::kYear);
    year_->setRange(PopularityFirstYear(), PopularityLastYear());
    year_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    year_->setToolTip(tr("The year of the rank, of the births and the end of the trend"));
    yearLabel_ = BuddyLabel(this, names::kYearLabel, tr("in &year"), year_);
}

void PopularityFilterGroup::createTrendRow()
{
    // In the order of Trend and of ResultOrder.
    trend_ = Choices(this, names::kTrend, {tr("Any trend"), tr("Rising"), tr("Falling"), tr("Steady")});
    // The two bounds undo each other: +25% is a factor of 1.25 and -20% a factor of 0.8 = 1 /
    // 1.25. A share that rises from 100 to 125 and returns to 100 meets first one bound, then the
    // other.
    trend_->setToolTip(tr("The change of the share per million births: rising at least +25%, falling at least "
                          "-20%, steady in between"));
    trendLabel_ = BuddyLabel(this, names::kTrendLabel, tr("T&rend:"), trend_);
    span_ = Place(new QSpinBox(this), names::kSpan);
    // The longest span reaches from the last year of the table back to its first: a table from
    // 1900 to 2000 would allow 100 years.
    span_->setRange(1, PopularityLastYear() - PopularityFirstYear());
    span_->setSuffix(tr(" years"));
    span_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    span_->setToolTip(tr("How many years back the trend looks"));
    spanLabel_ = BuddyLabel(this, names::kSpanLabel, tr("o&ver"), span_);
    order_ = Choices(this, names::kOrder, {tr("Name"), tr("Most given"), tr("Fastest rising")});
    orderLabel_ = BuddyLabel(this, names::kOrderLabel, tr("Or&der:"), order_);
}

void PopularityFilterGroup::placeRows()
{
    // Constructed on the group, the grid becomes its layout at once.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 0, 6, 2);
    grid->setHorizontalSpacing(kColumnSpacing);
    grid->setVerticalSpacing(kRowSpacing);
    grid->addWidget(rankLabel_, 0, 0);
    grid->addWidget(band_, 0, 1);
    grid->addWidget(topCount_, 0, 2);
    grid->addWidget(yearLabel_, 0, 3);
    grid->addWidget(year_, 0, 4);
    grid->addWidget(trendLabel_, 1, 0);
    grid->addWidget(trend_, 1, 1);
    // The span's label and box share one cell, so that the second row keeps to the five columns of
    // the first. The inner layout has no parent until addLayout hands it to the grid.
    auto* spanRow = new QHBoxLayout;
    spanRow->setSpacing(kColumnSpacing);
    spanRow->addWidget(spanLabel_);
    spanRow->addWidget(span_, 1);
    grid->addLayout(spanRow, 1, 2);
    grid->addWidget(orderLabel_, 1, 3);
    grid->addWidget(order_, 1, 4);
}

QList<QWidget*> PopularityFilterGroup::tabStops() const
{
    // Row by row from the left, as placeRows lays them out; a control moved there has to move here
    // too.
    return {band_, topCount_, year_, trend_, span_, order_};
}

// N belongs to the two bands that name it; the span to a trend or the rise order.
void PopularityFilterGroup::enableChoices()
{
    const auto band = static_cast<RankBand>(band_->currentIndex());
    topCount_->setEnabled(band == RankBand::Top || band == RankBand::OutsideTop);
    // With any trend and the order by name the span is disabled; choosing "Fastest rising" enables
    // it although no trend is chosen.
    span_->setEnabled(trend_->currentIndex() != static_cast<int>(Trend::Any) ||
                      order_->currentIndex() == static_cast<int>(ResultOrder::Rise));
}

void PopularityFilterGroup::load(const PopularityFilter& filter)
{
    band_->setCurrentIndex(static_cast<int>(filter.Band));
    const int count = topCount_->findData(filter.TopCount);
    // findData returns -1 for a count that is not on offer, and the default count is selected
    // instead.
    topCount_->setCurrentIndex(count >= 0 ? count : topCount_->findData(kDefaultTopCount));
    year_->setValue(FilterYear(filter));
    trend_->setCurrentIndex(static_cast<int>(filter.Direction));
    // Spin boxes pull a value outside their range to its nearest end, so a filter read back can
    // differ from the one loaded.
    span_->setValue(filter.Span);
    order_->setCurrentIndex(static_cast<int>(filter.Order));
    // Called outright because a combo box sends no signal when its index stays the same, as when
    // the default filter is loaded into fresh boxes.
    enableChoices();
}

PopularityFilter PopularityFilterGroup::filter() const
{
    PopularityFilter filter;
    filter.Band = static_cast<RankBand>(band_->currentIndex());
    filter.TopCount = topCount_->currentData().toInt();
    // The last year of the table is written as 0: with a table ending in 2020, 2020 gives 0 and
    // 2019 stays 2019. load() asks FilterYear for the year to show.
    filter.Year = year_->value() == PopularityLastYear() ? 0 : year_->value();
    filter.Direction = static_cast<Trend>(trend_->currentIndex());
    filter.Span = span_->value();
    filter.Order = static_cast<ResultOrder>(order_->currentIndex());
    return filter;
}

} // namespace tamsel::ui
