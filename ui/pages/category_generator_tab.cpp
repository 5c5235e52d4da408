#include "ui/pages/category_generator_tab.h"

#include "ui/widgets/column_list_view.h"
#include "ui/pages/page_controls.h"

#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QStandardItemModel>

namespace tamsel::ui {
namespace {

constexpr int kListColumns = 3;
constexpr int kMaxCount = 300;

QPushButton* MakeCheckButton(QWidget* parent, const char* name, const QString& caption, QRect geometry, CheckRule rule)
{
    auto* button = Place(new QPushButton(caption, parent), name, geometry);
    button->setProperty("tag", static_cast<int>(rule));
    return button;
}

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
    CreateList();
    CreateButtons();
}

void CategoryGeneratorTab::CreateList()
{
    QLabel* label = MakeLabel(this, "CategoryLabel", tr("Category :"), {16, 8});
    cList_ = Place(new ColumnListView(this), "cList", {16, 24, 305, 105});
    cList_->setModel(categories_);
    cList_->SetColumnCount(kListColumns);
    label->setBuddy(cList_);
    connect(categories_, &QStandardItemModel::itemChanged, this, &CategoryGeneratorTab::CategoryChanged);
}

void CategoryGeneratorTab::CreateButtons()
{
    refresh_ = Place(new QPushButton(tr("Refresh"), this), "Button7", {336, 24, 97, 25});
    checkButtons_ = {
        MakeCheckButton(this, "Button8", tr("Check All"), {440, 24, 97, 25}, CheckRule::CheckAll),
        MakeCheckButton(this, "Button9", tr("Check None"), {336, 53, 97, 25}, CheckRule::UncheckAll),
        MakeCheckButton(this, "Button10", tr("Invert Check"), {440, 53, 97, 25}, CheckRule::Invert),
    };
    MakeLabel(this, "CountLabel", tr("Name to Generate :"), {336, 86});
    count_ = MakeCountChooser(this, "Edit1", "UpDown1", {336, 102, 41, 21}, 1, kMaxCount, kStartCount).arrows;
    MakeLabel(this, "CountUnitLabel", tr("Name(s)"), {397, 105}, false);
    generate_ = Place(new QPushButton(tr("Generate"), this), "Button6", {456, 102, 81, 25});
}

void CategoryGeneratorTab::Fill(std::vector<CategoryFile> files)
{
    categories_->clear();
    files_ = std::move(files);
    for (const CategoryFile& file : files_) {
        // File names are the system's, not the 8-bit text of the name lists.
        auto* item = new QStandardItem(QFile::decodeName(QByteArray::fromStdString(file.Name)));
        item->setEditable(false);
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        categories_->appendRow(item);
    }
}

std::vector<CategoryFile> CategoryGeneratorTab::CheckedFiles() const
{
    std::vector<CategoryFile> checked;
    for (std::size_t row = 0; row < files_.size(); ++row) {
        if (IsChecked(static_cast<int>(row)))
            checked.push_back(files_[row]);
    }
    return checked;
}

void CategoryGeneratorTab::ApplyCheckRule(int tag)
{
    if (tag < static_cast<int>(CheckRule::UncheckAll) || tag > static_cast<int>(CheckRule::Invert))
        return;
    const auto rule = static_cast<CheckRule>(tag);
    cList_->setUpdatesEnabled(false);
    applyingRule_ = true;
    for (int row = 0; row < categories_->rowCount(); ++row) {
        QStandardItem* item = categories_->item(row);
        item->setCheckState(MarkAfter(rule, item->checkState()));
    }
    applyingRule_ = false;
    cList_->setUpdatesEnabled(true);
}

int CategoryGeneratorTab::Count() const
{
    return count_->value();
}

void CategoryGeneratorTab::CategoryChanged(QStandardItem*)
{
    if (!applyingRule_)
        emit checkMarkChanged();
}

bool CategoryGeneratorTab::IsChecked(int row) const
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
