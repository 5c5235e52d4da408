#include "ui/pages/category_generator_tab.h"

#include "ui/widgets/column_list_view.h"
#include "ui/widgets/controls.h"

#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QStandardItemModel>

namespace tamsel::ui {
namespace {

constexpr int kListColumns = 3;
constexpr int kMaxCount = 300;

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
    setObjectName(QStringLiteral("TabSheet2"));
    createList();
    createButtons();
}

void CategoryGeneratorTab::createList()
{
    QLabel* label = MakeLabel(this, "CategoryLabel", tr("Category :"), {16, 8});
    list_ = Place(new ColumnListView(this), "cList", {16, 24, 305, 105});
    list_->setModel(categories_);
    list_->setColumnCount(kListColumns);
    label->setBuddy(list_);
    connect(categories_, &QStandardItemModel::itemChanged, this, &CategoryGeneratorTab::categoryChanged);
}

void CategoryGeneratorTab::createButtons()
{
    refresh_ = Place(new QPushButton(tr("Refresh"), this), "Button7", {336, 24, 97, 25});
    checkButtons_ = {
        CheckButton{Place(new QPushButton(tr("Check All"), this), "Button8", {440, 24, 97, 25}), CheckRule::CheckAll},
        CheckButton{Place(new QPushButton(tr("Check None"), this), "Button9", {336, 53, 97, 25}),
                    CheckRule::UncheckAll},
        CheckButton{Place(new QPushButton(tr("Invert Check"), this), "Button10", {440, 53, 97, 25}), CheckRule::Invert},
    };
    MakeLabel(this, "CountLabel", tr("Name to Generate :"), {336, 86});
    count_ = MakeCountChooser(this, "Edit1", "UpDown1", {336, 102, 41, 21}, 1, kMaxCount, kStartCount).arrows;
    MakeLabel(this, "CountUnitLabel", tr("Name(s)"), {397, 105}, false);
    generate_ = Place(new QPushButton(tr("Generate"), this), "Button6", {456, 102, 81, 25});
}

void CategoryGeneratorTab::fill(std::vector<NameList> lists)
{
    categories_->clear();
    lists_ = std::move(lists);
    for (const NameList& list : lists_) {
        // File names are the system's, not the 8-bit text of the name lists.
        auto* item = new QStandardItem(QString::fromStdString(list.File.Name));
        // Lists come from several folders: the tip tells which file is drawn from.
        item->setToolTip(QString::fromStdString(list.Path()));
        item->setEditable(false);
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        categories_->appendRow(item);
    }
}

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
    list_->setUpdatesEnabled(false);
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
    return categories_->item(row)->checkState() == Qt::Checked;
}

void CategoryGeneratorTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitCaptions(this);
}

} // namespace tamsel::ui
