/*
 * Fills two clickable lists of names for a chosen year and sex, one by rank and one by growth. A
 * change in either selector rebuilds both lists from the popularity queries, so no results are
 * kept between changes. Each row carries its bare name as item data, and choosing a row sends that
 * name out through a signal, leaving the chart to whoever is connected.
 */
#include "ui/widgets/year_name_lists.h"

#include "core/popularity_filter.h"
#include "core/popularity_table.h"
#include "core/popularity_trend.h"
#include "ui/pages/popularity_page_names.h"
#include "ui/text_conversion.h"
#include "ui/widgets/controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

namespace tamsel::ui {
namespace {

namespace names = popularity_page_names;

// The visible text also holds a rank or a change figure, so the name is stored apart and never
// parsed back out of the caption.
constexpr int kNameRole = Qt::UserRole;

QLabel* BuddyLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy)
{
    auto* label = Place(new QLabel(caption, parent), name);
    label->setBuddy(buddy);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// `caption` is filled with the name.
void AddName(QListWidget* list, std::string_view name, const QString& caption)
{
    const QString shown = FromWindows1252(name);
    // Passing the list as parent appends the item and hands it ownership. A caption of "3. %1"
    // becomes "3. " followed by the name.
    auto* item = new QListWidgetItem(caption.arg(shown), list);
    item->setData(kNameRole, shown);
    item->setToolTip(QCoreApplication::translate("YearNameLists", "Show the chart of %1").arg(shown));
}

} // namespace

YearNameLists::YearNameLists(QWidget* parent) : QWidget(parent)
{
    setObjectName(QLatin1String(names::kYearNameLists));
    createControls();
    // Connected only after the controls have their starting values, so setting those up triggers
    // no refill; the explicit call below does the first fill.
    connect(year_, &QSpinBox::valueChanged, this, &YearNameLists::fillLists);
    connect(sex_, &QComboBox::currentIndexChanged, this, &YearNameLists::fillLists);
    for (QListWidget* list : {top_, rising_}) {
        connect(list, &QListWidget::itemClicked, this, &YearNameLists::chooseItem);
        connect(list, &QListWidget::itemActivated, this, &YearNameLists::chooseItem);
    }
    fillLists();
}

void YearNameLists::createControls()
{
    year_ = Place(new QSpinBox(this), names::kListsYear);
    year_->setRange(PopularityFirstYear(), PopularityLastYear());
    year_->setValue(PopularityLastYear());
    sex_ = Place(new QComboBox(this), names::kListsSex);
    sex_->addItems({tr("Girls"), tr("Boys")}); // in the order of Sex
    top_ = Place(new QListWidget(this), names::kTopList);
    rising_ = Place(new QListWidget(this), names::kRisingList);
    rising_->setToolTip(tr("The names whose share per million births grew the most over the ten years before"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // The ampersand marks the Alt shortcut letter, which moves focus to the label's buddy.
    grid->addWidget(BuddyLabel(this, names::kListsYearLabel, tr("Y&ear :"), year_), 0, 0);
    grid->addWidget(year_, 0, 1);
    grid->addWidget(BuddyLabel(this, names::kListsSexLabel, tr("S&ex :"), sex_), 1, 0);
    grid->addWidget(sex_, 1, 1);
    grid->addWidget(BuddyLabel(this, names::kTopListLabel, tr("&Top :"), top_), 2, 0, 1, 2);
    grid->addWidget(top_, 3, 0, 1, 2);
    grid->addWidget(BuddyLabel(this, names::kRisingListLabel, tr("R&ising :"), rising_), 4, 0, 1, 2);
    grid->addWidget(rising_, 5, 0, 1, 2);
}

QList<QWidget*> YearNameLists::tabStops() const
{
    return {year_, sex_, top_, rising_};
}

void YearNameLists::fillLists()
{
    const int year = year_->value();
    // The combo box index is cast straight to the enum, so the entries must keep its order.
    const auto sex = static_cast<Sex>(sex_->currentIndex());
    top_->clear();
    rising_->clear();
    for (const RankedName& name : TopNames(year, sex, kListLength))
        AddName(top_, name.name, QString::number(name.rank) + QStringLiteral(". %1"));
    // The span is cut so that the comparison never starts before the first year on record: three
    // years after it, the span is at most 3. In the first year itself it is 0, and the rising list
    // stays empty.
    const int span = std::min(kDefaultTrendSpan, year - PopularityFirstYear());
    if (span > 0) {
        for (const ChangedName& name : RisingNames(year, sex, span, kListLength))
            AddName(rising_, name.name, QStringLiteral("%1  ") + FromUtf8(ChangeText(name.ratio)));
    }
}

void YearNameLists::chooseItem(QListWidgetItem* item)
{
    if (item != nullptr)
        emit nameChosen(item->data(kNameRole).toString());
}

} // namespace tamsel::ui
