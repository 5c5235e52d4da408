#include "ui/dialogs/search_options_dialog.h"

#include "core/origin_categories.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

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

QPushButton* CreateTaggedButton(QWidget* parent, const char* objectName, const QString& caption, int tag)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setProperty("tag", tag);
    return button;
}

} // namespace

SearchOptionsDialog::SearchOptionsDialog(SearchOptions& options, QWidget* parent) : QDialog(parent), options_(options)
{
    setObjectName(QStringLiteral("frmOpt"));
    setWindowTitle(tr("Search Options"));
    setFixedSize(kClientWidth, kClientHeight);
    setModal(true);
    CreateGenderBoxes();
    CreateCategoryBoxes();
    CreateCategoryButtons();
    PlaceCategoryColumns();
    CreateOkButton();
    CentreOnScreen();
    FormCreate();
}

void SearchOptionsDialog::CreateGenderBoxes()
{
    groupBox1_ = new QGroupBox(tr(" Name to Search "), this);
    groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    chkBoy_ = new QCheckBox(tr("Boy Name"), groupBox1_);
    chkBoy_->setObjectName(QStringLiteral("chkBoy"));
    chkGirl_ = new QCheckBox(tr("Girl Name"), groupBox1_);
    chkGirl_->setObjectName(QStringLiteral("chkGirl"));
    chkBoyGirl_ = new QCheckBox(tr("Boy && Girl Name"), groupBox1_);
    chkBoyGirl_->setObjectName(QStringLiteral("chkBoyGirl"));
    auto* row = new QHBoxLayout(groupBox1_);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(28);
    for (QCheckBox* box : {chkBoy_, chkGirl_, chkBoyGirl_})
        row->addWidget(box);
    groupBox1_->setGeometry(8, 6, groupBox1_->sizeHint().width(), 50);
    row->activate();
    chkAuto_ = new QCheckBox(tr("Auto Search"), this);
    chkAuto_->setObjectName(QStringLiteral("chkAuto"));
    // In the top row, level with the gender boxes.
    const QRect boy = chkBoy_->geometry().translated(groupBox1_->pos());
    chkAuto_->setGeometry(groupBox1_->geometry().right() + 28, boy.y(), chkAuto_->sizeHint().width(), boy.height());
}

void SearchOptionsDialog::CreateCategoryBoxes()
{
    groupBox2_ = new QGroupBox(tr(" Category "), this);
    groupBox2_->setObjectName(QStringLiteral("GroupBox2"));
    groupBox2_->setGeometry(8, 62, kClientWidth - 16, 408);
    const auto categories = OriginCategories();
    // Created in caption order, so that Tab walks down the columns.
    for (int index : CaptionOrder()) {
        const OriginCategory& category = categories[static_cast<std::size_t>(index)];
        const QByteArray caption(category.Caption.data(), static_cast<qsizetype>(category.Caption.size()));
        auto* box = new QCheckBox(tr(caption.constData()), groupBox2_);
        box->setObjectName(Latin1(category.CheckBoxName));
        categoryBoxes_[static_cast<std::size_t>(index)] = box;
    }
}

void SearchOptionsDialog::CreateCategoryButtons()
{
    categoryButtons_ = {CreateTaggedButton(groupBox2_, "Button1", tr("Check All"), 1),
                        CreateTaggedButton(groupBox2_, "Button3", tr("Check None"), 0),
                        CreateTaggedButton(groupBox2_, "Button2", tr("Invert Check"), 2)};
    for (QPushButton* button : categoryButtons_)
        connect(button, &QPushButton::clicked, this, &SearchOptionsDialog::Button1Click);
}

void SearchOptionsDialog::PlaceCategoryColumns()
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
    PlaceCategoryButtons(x, widths.back());
}

void SearchOptionsDialog::PlaceCategoryButtons(int columnX, int columnWidth)
{
    const int lastColumnRows = kCategoryCount - (kColumnCount - 1) * kRowsPerColumn;
    int y = kFirstRowY + lastColumnRows * kRowPitch + 12;
    for (QPushButton* button : categoryButtons_) {
        button->setGeometry(columnX, y, columnWidth, kButtonHeight);
        y += kButtonPitch;
    }
}

void SearchOptionsDialog::CreateOkButton()
{
    constexpr int width = 240;
    btnOK_ = new QPushButton(tr("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setGeometry((kClientWidth - width) / 2, 476, width, 34);
    // Otherwise the dialog would make Check All the default and Enter on a
    // box would check every category.
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, this, &SearchOptionsDialog::btnOKClick);
}

void SearchOptionsDialog::CentreOnScreen()
{
    const QScreen* shown = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    if (shown != nullptr)
        move(shown->availableGeometry().center() - rect().center());
}

void SearchOptionsDialog::ForEachBinding(const std::function<void(QCheckBox*, bool&)>& visit)
{
    visit(chkBoy_, options_.BoyOn);
    visit(chkGirl_, options_.GirlOn);
    visit(chkBoyGirl_, options_.BoyGirlOn);
    visit(chkAuto_, options_.AutoSearch);
    for (std::size_t i = 0; i < categoryBoxes_.size(); ++i)
        visit(categoryBoxes_[i], options_.CategoryOn[i]);
}

void SearchOptionsDialog::FormCreate()
{
    ForEachBinding([](QCheckBox* box, bool& flag) { box->setChecked(flag); });
}

void SearchOptionsDialog::btnOKClick()
{
    ForEachBinding([](QCheckBox* box, bool& flag) { flag = box->isChecked(); });
    accept();
}

// Check All, Check None and Invert Check share this handler; the tag of the
// button pressed says which it was.
void SearchOptionsDialog::Button1Click()
{
    if (sender() == nullptr)
        return;
    std::array<bool, kCategoryCount> checked{};
    for (std::size_t i = 0; i < checked.size(); ++i)
        checked[i] = categoryBoxes_[i]->isChecked();
    ApplyCategoryTag(checked, sender()->property("tag").toInt());
    for (std::size_t i = 0; i < checked.size(); ++i)
        categoryBoxes_[i]->setChecked(checked[i]);
}

} // namespace tamsel::ui
