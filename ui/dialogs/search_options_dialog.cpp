#include "ui/dialogs/search_options_dialog.h"

#include "core/origin_categories.h"
#include "ui/dialogs/fixed_dialog.h"
#include "ui/fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <numeric>
#include <vector>

namespace tamsel::ui {
namespace {

constexpr int kClientWidth = 888;
constexpr int kClientHeight = 518;
constexpr int kColumnCount = 6;
constexpr int kRowsPerColumn = 23;
constexpr int kRowPitch = 16;
constexpr int kFirstRowY = 28;
constexpr int kColumnsLeft = 10;
constexpr int kColumnsRight = 862;
constexpr int kLeastColumnGap = 6;
constexpr double kSmallestPointSize = 6.0;
constexpr int kButtonHeight = 26;
constexpr int kButtonPitch = 32;
constexpr int kLeastButtonWidth = 100;

using Columns = std::array<std::vector<QCheckBox*>, kColumnCount>;
using ColumnWidths = std::array<int, kColumnCount>;

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Category indices sorted by caption, the order the boxes are shown in.
std::vector<int> CaptionOrder()
{
    const auto categories = OriginCategories();
    std::vector<int> order(categories.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int index) { return categories[static_cast<std::size_t>(index)].Caption; });
    return order;
}

Columns SplitIntoColumns(const std::array<QCheckBox*, kCategoryCount>& boxes)
{
    Columns columns;
    const std::vector<int> order = CaptionOrder();
    for (std::size_t position = 0; position < order.size(); ++position)
        columns[position / kRowsPerColumn].push_back(boxes[static_cast<std::size_t>(order[position])]);
    return columns;
}

ColumnWidths MeasureColumns(const Columns& columns, int lastColumnLeast)
{
    ColumnWidths widths{};
    widths.back() = lastColumnLeast;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (const QCheckBox* box : columns[c])
            widths[c] = std::max(widths[c], box->sizeHint().width());
    }
    return widths;
}

int SpareWidth(const ColumnWidths& widths)
{
    return kColumnsRight - kColumnsLeft - std::accumulate(widths.begin(), widths.end(), 0);
}

bool ColumnsFit(const Columns& columns, int lastColumnLeast)
{
    const QCheckBox* first = columns.front().front();
    return first->fontMetrics().height() <= kRowPitch &&
           SpareWidth(MeasureColumns(columns, lastColumnLeast)) >= kLeastColumnGap * (kColumnCount - 1);
}

// Wide fonts would push the six columns past the dialog's fixed width, so the
// category boxes step down in size until every caption fits.
void ShrinkUntilColumnsFit(const Columns& columns, int lastColumnLeast)
{
    QFont font = columns.front().front()->font();
    font.setPointSizeF(QFontInfo(font).pointSizeF());
    while (!ColumnsFit(columns, lastColumnLeast) && font.pointSizeF() > kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        for (const auto& column : columns) {
            for (QCheckBox* box : column)
                box->setFont(font);
        }
    }
}

QPushButton* CreateNamedButton(QWidget* parent, const char* objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

} // namespace

SearchOptionsDialog::SearchOptionsDialog(SearchOptions& options, QWidget* parent) : QDialog(parent), options_(options)
{
    SetUpFixedDialog(this, "frmOpt", tr("Search Options"), {kClientWidth, kClientHeight});
    setModal(true);
    createGenderBoxes();
    createCategoryBoxes();
    createCategoryButtons();
    placeCategoryColumns();
    createOkButton();
    CentreOnScreen(this);
    loadOptions();
}

void SearchOptionsDialog::createGenderBoxes()
{
    genders_ = new QGroupBox(tr(" Name to Search "), this);
    genders_->setObjectName(QStringLiteral("GroupBox1"));
    boy_ = new QCheckBox(tr("Boy Name"), genders_);
    boy_->setObjectName(QStringLiteral("chkBoy"));
    girl_ = new QCheckBox(tr("Girl Name"), genders_);
    girl_->setObjectName(QStringLiteral("chkGirl"));
    boyAndGirl_ = new QCheckBox(tr("Boy && Girl Name"), genders_);
    boyAndGirl_->setObjectName(QStringLiteral("chkBoyGirl"));
    auto* row = new QHBoxLayout(genders_);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(28);
    for (QCheckBox* box : {boy_, girl_, boyAndGirl_})
        row->addWidget(box);
    genders_->setGeometry(8, 6, genders_->sizeHint().width(), 50);
    row->activate();
    autoSearch_ = new QCheckBox(tr("Auto Search"), this);
    autoSearch_->setObjectName(QStringLiteral("chkAuto"));
    // In the top row, level with the gender boxes.
    const QRect boy = boy_->geometry().translated(genders_->pos());
    autoSearch_->setGeometry(genders_->geometry().right() + 28, boy.y(), autoSearch_->sizeHint().width(), boy.height());
}

void SearchOptionsDialog::createCategoryBoxes()
{
    categories_ = new QGroupBox(tr(" Category "), this);
    categories_->setObjectName(QStringLiteral("GroupBox2"));
    categories_->setGeometry(8, 62, kClientWidth - 16, 408);
    const auto categories = OriginCategories();
    // Created in caption order, so that Tab walks down the columns.
    for (int index : CaptionOrder()) {
        const OriginCategory& category = categories[static_cast<std::size_t>(index)];
        const QByteArray caption(category.Caption.data(), static_cast<qsizetype>(category.Caption.size()));
        auto* box = new QCheckBox(tr(caption.constData()), categories_);
        box->setObjectName(Latin1(category.CheckBoxName));
        categoryBoxes_[static_cast<std::size_t>(index)] = box;
    }
}

void SearchOptionsDialog::createCategoryButtons()
{
    categoryButtons_ = {CreateNamedButton(categories_, "Button1", tr("Check All")),
                        CreateNamedButton(categories_, "Button3", tr("Check None")),
                        CreateNamedButton(categories_, "Button2", tr("Invert Check"))};
    const int tags[] = {1, 0, 2};
    for (std::size_t i = 0; i < categoryButtons_.size(); ++i) {
        const int tag = tags[i];
        connect(categoryButtons_[i], &QPushButton::clicked, this, [this, tag] { applyCategoryTag(tag); });
    }
}

void SearchOptionsDialog::placeCategoryColumns()
{
    int buttonWidth = kLeastButtonWidth;
    for (const QPushButton* button : categoryButtons_)
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    const Columns columns = SplitIntoColumns(categoryBoxes_);
    ShrinkUntilColumnsFit(columns, buttonWidth);
    const ColumnWidths widths = MeasureColumns(columns, buttonWidth);
    const int gap = SpareWidth(widths) / (kColumnCount - 1);
    int x = kColumnsLeft;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        int y = kFirstRowY;
        for (QCheckBox* box : columns[c]) {
            box->setGeometry(x, y, widths[c], kRowPitch);
            y += kRowPitch;
        }
        if (c + 1 < columns.size())
            x += widths[c] + gap;
    }
    placeCategoryButtons(x, widths.back());
}

void SearchOptionsDialog::placeCategoryButtons(int columnX, int columnWidth)
{
    const int lastColumnRows = kCategoryCount - (kColumnCount - 1) * kRowsPerColumn;
    int y = kFirstRowY + lastColumnRows * kRowPitch + 12;
    for (QPushButton* button : categoryButtons_) {
        button->setGeometry(columnX, y, columnWidth, kButtonHeight);
        y += kButtonPitch;
    }
}

void SearchOptionsDialog::createOkButton()
{
    constexpr int width = 240;
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("btnOK"));
    okButton_->setGeometry((kClientWidth - width) / 2, 476, width, 34);
    // Otherwise the dialog would make Check All the default and Enter on a
    // box would check every category.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &SearchOptionsDialog::storeOptions);
}

void SearchOptionsDialog::forEachBinding(const std::function<void(QCheckBox*, bool&)>& visit)
{
    visit(boy_, options_.BoyOn);
    visit(girl_, options_.GirlOn);
    visit(boyAndGirl_, options_.BoyGirlOn);
    visit(autoSearch_, options_.AutoSearch);
    for (std::size_t i = 0; i < categoryBoxes_.size(); ++i)
        visit(categoryBoxes_[i], options_.CategoryOn[i]);
}

void SearchOptionsDialog::loadOptions()
{
    forEachBinding([](QCheckBox* box, bool& flag) { box->setChecked(flag); });
}

void SearchOptionsDialog::storeOptions()
{
    forEachBinding([](QCheckBox* box, bool& flag) { flag = box->isChecked(); });
    accept();
}

void SearchOptionsDialog::applyCategoryTag(int tag)
{
    std::array<bool, kCategoryCount> checked{};
    for (std::size_t i = 0; i < checked.size(); ++i)
        checked[i] = categoryBoxes_[i]->isChecked();
    ApplyCategoryTag(checked, tag);
    for (std::size_t i = 0; i < checked.size(); ++i)
        categoryBoxes_[i]->setChecked(checked[i]);
}

} // namespace tamsel::ui
