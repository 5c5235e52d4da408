/*
 * Lets the user check files of names in a list and set how many names to generate. fill() builds
 * one model row per entry of lists_, in the same order, and checkedFiles() relies on that match to
 * turn marks back into files. A change made by the user travels from the model through
 * categoryChanged() to checkMarkChanged(), while changes made by applyCheckRule() are kept silent
 * by applyingRule_.
 */
#include "ui/pages/category_generator_tab.h"

#include "ui/pages/generator_page_names.h"
#include "ui/text_conversion.h"
#include "ui/widgets/column_list_view.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/count_chooser.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

namespace tamsel::ui {
namespace {

namespace names = generator_page_names;

// Where each control stands.
namespace place {
constexpr QPoint kCategoryLabel(16, 8);
constexpr QRect kCategoryList(16, 24, 305, 105);
constexpr QRect kRefreshButton(336, 24, 97, 25);
constexpr QRect kCheckAllButton(440, 24, 97, 25);
constexpr QRect kCheckNoneButton(336, 53, 97, 25);
constexpr QRect kInvertCheckButton(440, 53, 97, 25);
constexpr QPoint kCountLabel(336, 86);
constexpr QRect kCountBox(336, 102, 41, 21);
constexpr QPoint kCountUnitLabel(397, 105);
constexpr QRect kGenerateButton(456, 102, 81, 25);
} // namespace place

constexpr int kListColumns = 3;
// Upper end of the count box, whose lower end is 1, so count() cannot ask for zero names.
constexpr int kMaxCount = 300;

// Gives the mark a row has after the rule. Invert treats anything but Checked as unchecked, so a
// partial mark would become Checked; a value outside the three rules leaves the mark alone.
Qt::CheckState MarkAfter(CheckRule rule, Qt::CheckState mark)
{
    switch (rule) {
    case CheckRule::CheckAll:
        return Qt::Checked;
    case CheckRule::UncheckAll:
        return Qt::Unchecked;
    case CheckRule::Invert:
        return mark == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    }
    return mark;
}

} // namespace

CategoryGeneratorTab::CategoryGeneratorTab(QWidget* parent) : QWidget(parent), categories_(new QStandardItemModel(this))
{
    setObjectName(QLatin1String(names::kCategoryTab));
    createList();
    createButtons();
}

void CategoryGeneratorTab::createList()
{
    QLabel* label = PlaceLabel(this, names::kCategoryLabel, tr("Category :"), place::kCategoryLabel);
    list_ = Place(new ColumnListView(this), names::kCategoryList, place::kCategoryList);
    list_->setModel(categories_);
    list_->setColumnCount(kListColumns);
    label->setBuddy(list_);
    // The model sends this for any change to an item's data, not just its check mark.
    connect(categories_, &QStandardItemModel::itemChanged, this, &CategoryGeneratorTab::categoryChanged);
}

void CategoryGeneratorTab::createButtons()
{
    refresh_ = Place(new QPushButton(tr("Refresh"), this), names::kRefreshButton, place::kRefreshButton);
    // Each button is stored with its rule, so a click can be handled by passing the pair's rule to
    // applyCheckRule().
    checkButtons_ = {
        CheckButton{Place(new QPushButton(tr("Check All"), this), names::kCheckAllButton, place::kCheckAllButton),
                    CheckRule::CheckAll},
        CheckButton{Place(new QPushButton(tr("Check None"), this), names::kCheckNoneButton, place::kCheckNoneButton),
                    CheckRule::UncheckAll},
        CheckButton{
            Place(new QPushButton(tr("Invert Check"), this), names::kInvertCheckButton, place::kInvertCheckButton),
            CheckRule::Invert},
    };
    PlaceLabel(this, names::kCountLabel, tr("Name to Generate :"), place::kCountLabel);
    // Only the arrows part of the chooser is kept, because it holds the value that count() reads.
    count_ = PlaceCountChooser(this, names::kCountBox, names::kCountArrows, place::kCountBox, 1, kMaxCount, kStartCount)
                 .arrows;
    PlaceLabel(this, names::kCountUnitLabel, tr("Name(s)"), place::kCountUnitLabel, false);
    generate_ = Place(new QPushButton(tr("Generate"), this), names::kCategoryGenerateButton, place::kGenerateButton);
}

// Replaces the whole list and leaves each row unchecked. Items are set up before they join the
// model, so filling does not emit checkMarkChanged(); a caller that depends on the marks must look
// at them again itself.
void CategoryGeneratorTab::fill(std::vector<NameList> lists)
{
    categories_->clear();
    lists_ = std::move(lists);
    for (const NameList& list : lists_) {
        // File names are the system's, not the 8-bit text of the name lists.
        auto* item = new QStandardItem(FromUtf8(list.File.Name));
        // Lists come from several folders: the tip tells which file is drawn from.
        item->setToolTip(FromUtf8(list.Path()));
        item->setEditable(false);
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        categories_->appendRow(item);
    }
}

// Returns copies in list order, or an empty vector when nothing is checked.
std::vector<NameList> CategoryGeneratorTab::checkedFiles() const
{
    std::vector<NameList> checked;
    for (std::size_t row = 0; row < lists_.size(); ++row) {
        if (isChecked(static_cast<int>(row)))
            checked.push_back(lists_[row]);
    }
    return checked;
}

void CategoryGeneratorTab::applyCheckRule(CheckRule rule)
{
    // Holds back repainting until all rows are done, so a long list is redrawn once.
    list_->setUpdatesEnabled(false);
    // Each setCheckState() that changes a mark reaches categoryChanged(). Inverting checked,
    // unchecked, unchecked changes three rows, and none of them is announced; the caller has to
    // react once after the call.
    applyingRule_ = true;
    for (int row = 0; row < categories_->rowCount(); ++row) {
        QStandardItem* item = categories_->item(row);
        item->setCheckState(MarkAfter(rule, item->checkState()));
    }
    applyingRule_ = false;
    list_->setUpdatesEnabled(true);
}

int CategoryGeneratorTab::count() const
{
    return count_->value();
}

void CategoryGeneratorTab::categoryChanged(QStandardItem*)
{
    if (!applyingRule_)
        emit checkMarkChanged();
}

bool CategoryGeneratorTab::isChecked(int row) const
{
    // The row must exist in the model, as item() returns null for one that does not.
    return categories_->item(row)->checkState() == Qt::Checked;
}

void CategoryGeneratorTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Captions are fitted again because their width depends on the font.
    if (event->type() == QEvent::FontChange)
        FitCaptions(this);
}

} // namespace tamsel::ui
