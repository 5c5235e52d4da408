/*
 * Edits a set of search options in a modal window: the flags are copied into check boxes at the
 * end of construction and written back only by OK, so closing it otherwise leaves the options
 * untouched. Both directions run through forEachBinding, the one list that pairs boxes with flags.
 * The controls are placed by measuring: the top row grows from left to right, each part starting
 * at the edge of the one before, and the category columns share out what width is left. The
 * creation steps therefore depend on their order.
 */
#include "ui/dialogs/search_options_dialog.h"

#include "core/origin_categories.h"
#include "ui/dialogs/fixed_dialog.h"
#include "ui/dialogs/popularity_filter_group.h"
#include "ui/dialogs/search_options_dialog_names.h"
#include "ui/fonts.h"
#include "ui/widgets/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <numeric>
#include <vector>

namespace tamsel::ui {
namespace {

namespace names = search_options_dialog_names;

constexpr int kClientWidth = 888;
constexpr int kClientHeight = 518;

// Where the fixed controls stand. The gender boxes share a row of their
// group, which is as wide as they need; "Auto Search" stands level with them
// to its right. The category boxes and buttons are placed in columns that
// take the width the captions need (below).
namespace place {
constexpr QPoint kGenders(8, 6);
constexpr int kGendersHeight = 50;
constexpr int kGenderRowMargin = 14;
constexpr int kGenderSpacing = 28;
constexpr int kAutoSearchGap = 28;
// The popularity group takes the rest of the top row, down to the categories.
constexpr int kPopularityGap = 16;
constexpr int kPopularityHeight = 60;
constexpr QRect kCategories(8, 62, kClientWidth - 16, 408);
constexpr int kOkButtonWidth = 240;
// Centred at (888 - 240) / 2 = 324. The categories end at 62 + 408 = 470, and the button takes 476
// to 510 of the 518 pixels of height.
constexpr QRect kOkButton((kClientWidth - kOkButtonWidth) / 2, 476, kOkButtonWidth, 34);
} // namespace place

constexpr int kColumnCount = 6;
// Six columns of 23 rows hold at most 138 categories; one more would index past the last column. A
// full column ends at 28 + 23 * 16 = 396, inside the group's height of 408.
constexpr int kRowsPerColumn = 23;
constexpr int kRowPitch = 16;
constexpr int kFirstRowY = 28;
constexpr int kColumnsLeft = 10;
constexpr int kColumnsRight = 862;
// Five gaps of at least 6 take 30 of the 852 pixels between the left and right bounds, so the
// columns may be 822 wide together.
constexpr int kLeastColumnGap = 6;
constexpr double kSmallestPointSize = 6.0;
constexpr int kButtonHeight = 26;
constexpr int kButtonPitch = 32;
constexpr int kLeastButtonWidth = 100;

using Columns = std::array<std::vector<QCheckBox*>, kColumnCount>;
using ColumnWidths = std::array<int, kColumnCount>;

// A string_view need not end in a null character, so its length is passed along.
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
    // Sorts the indices, not the categories: a result of {2, 0, 1} shows category 2 first. The
    // comparison uses the caption as stored, before translation.
    std::ranges::sort(order, {}, [&](int index) { return categories[static_cast<std::size_t>(index)].Caption; });
    return order;
}

// The boxes are numbered by category and the columns filled by caption order, so each position is
// first turned into a category index. Positions 0 to 22 go to the first column, 23 to 45 to the
// second.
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
    // The buttons stand below the boxes of the last column, so it starts at their width and can
    // only grow from there.
    widths.back() = lastColumnLeast;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (const QCheckBox* box : columns[c])
            widths[c] = std::max(widths[c], box->sizeHint().width());
    }
    return widths;
}

// Negative when the columns are wider than the space, which ColumnsFit then counts as not fitting.
int SpareWidth(const ColumnWidths& widths)
{
    return kColumnsRight - kColumnsLeft - std::accumulate(widths.begin(), widths.end(), 0);
}

bool ColumnsFit(const Columns& columns, int lastColumnLeast)
{
    // One box can speak for the font height because all category boxes carry the same font. The
    // first column must not be empty.
    const QCheckBox* first = columns.front().front();
    return first->fontMetrics().height() <= kRowPitch &&
           SpareWidth(MeasureColumns(columns, lastColumnLeast)) >= kLeastColumnGap * (kColumnCount - 1);
}

// Wide fonts would push the six columns past the dialog's fixed width, so the
// category boxes step down in size until every caption fits.
void ShrinkUntilColumnsFit(const Columns& columns, int lastColumnLeast)
{
    QFont font = columns.front().front()->font();
    // A font set in pixels reports a point size of -1, which would end the loop before its first
    // step; QFontInfo gives the size really in use.
    font.setPointSizeF(QFontInfo(font).pointSizeF());
    // The size is tested before each step, so 9.0 goes down to 6.0 at the lowest, while 8.25 can
    // end at 5.75. The loop stops there even if the captions still do not fit.
    while (!ColumnsFit(columns, lastColumnLeast) && font.pointSizeF() > kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        for (const auto& column : columns) {
            for (QCheckBox* box : column)
                box->setFont(font);
        }
    }
}

} // namespace

SearchOptionsDialog::SearchOptionsDialog(SearchOptions& options, QWidget* parent) : QDialog(parent), options_(options)
{
    SetUpFixedDialog(this, names::kDialog, tr("Search Options"), {kClientWidth, kClientHeight});
    setModal(true);
    // The popularity group is placed against the "Auto Search" box, and the columns need both the
    // category boxes and the buttons, so these calls cannot change places.
    createGenderBoxes();
    createPopularityGroup();
    createCategoryBoxes();
    createCategoryButtons();
    placeCategoryColumns();
    createOkButton();
    CentreOnScreen(this);
    // Comes last because it sets every box and the popularity group.
    loadOptions();
}

void SearchOptionsDialog::createGenderBoxes()
{
    genders_ = Place(new QGroupBox(tr(" Name to Search "), this), names::kGenders);
    boy_ = Place(new QCheckBox(tr("Boy Name"), genders_), names::kBoy);
    girl_ = Place(new QCheckBox(tr("Girl Name"), genders_), names::kGirl);
    boyAndGirl_ = Place(new QCheckBox(tr("Boy && Girl Name"), genders_), names::kBoyAndGirl);
    auto* row = new QHBoxLayout(genders_);
    row->setContentsMargins(place::kGenderRowMargin, 0, place::kGenderRowMargin, 0);
    row->setSpacing(place::kGenderSpacing);
    for (QCheckBox* box : {boy_, girl_, boyAndGirl_})
        row->addWidget(box);
    genders_->setGeometry({place::kGenders, QSize(genders_->sizeHint().width(), place::kGendersHeight)});
    // A layout normally places its widgets later, when events are handled. Activating it now gives
    // the boy box the position that is read next.
    row->activate();
    // The box's position is relative to its group, while "Auto Search" is a child of the dialog,
    // so the group's position is added.
    const QRect boy = boy_->geometry().translated(genders_->pos());
    autoSearch_ = Place(new QCheckBox(tr("Auto Search"), this), names::kAutoSearch);
    autoSearch_->setGeometry(genders_->geometry().right() + place::kAutoSearchGap, boy.y(),
                             autoSearch_->sizeHint().width(), boy.height());
}

void SearchOptionsDialog::createPopularityGroup()
{
    popularity_ = new PopularityFilterGroup(this);
    const int left = autoSearch_->geometry().right() + place::kPopularityGap;
    // QRect::right() is the last pixel inside, x + width - 1, hence the + 1: with `left` at 400
    // the width is 879 - 400 + 1 = 480, and both groups end at pixel 879.
    popularity_->setGeometry(left, 0, place::kCategories.right() - left + 1, place::kPopularityHeight);
}

void SearchOptionsDialog::createCategoryBoxes()
{
    categories_ = Place(new QGroupBox(tr(" Category "), this), names::kCategories, place::kCategories);
    const auto categories = OriginCategories();
    // Created in caption order, so that Tab walks down the columns.
    for (int index : CaptionOrder()) {
        const OriginCategory& category = categories[static_cast<std::size_t>(index)];
        // tr() needs a null-terminated string; the byte array copies the caption and adds the
        // terminator.
        const QByteArray caption(category.Caption.data(), static_cast<qsizetype>(category.Caption.size()));
        auto* box = new QCheckBox(tr(caption.constData()), categories_);
        box->setObjectName(Latin1(category.CheckBoxName));
        // Stored under the category's own index, not its place on screen, because forEachBinding
        // pairs this array with the option flags by index.
        categoryBoxes_[static_cast<std::size_t>(index)] = box;
    }
}

void SearchOptionsDialog::createCategoryButtons()
{
    // Placed with the category columns.
    categoryButtons_ = {Place(new QPushButton(tr("Check All"), categories_), names::kCheckAllButton),
                        Place(new QPushButton(tr("Check None"), categories_), names::kCheckNoneButton),
                        Place(new QPushButton(tr("Invert Check"), categories_), names::kInvertCheckButton)};
    // In the order of the buttons above: 1 checks all, 0 checks none and 2 inverts. A button moved
    // there must take its tag along.
    const int tags[] = {1, 0, 2};
    for (std::size_t i = 0; i < categoryButtons_.size(); ++i) {
        const int tag = tags[i];
        connect(categoryButtons_[i], &QPushButton::clicked, this, [this, tag] { applyCategoryTag(tag); });
    }
}

void SearchOptionsDialog::placeCategoryColumns()
{
    // All three buttons get the width of the widest, and at least 100.
    int buttonWidth = kLeastButtonWidth;
    for (const QPushButton* button : categoryButtons_)
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    const Columns columns = SplitIntoColumns(categoryBoxes_);
    // Shrinking changes the size hints, so the widths are measured again afterwards.
    ShrinkUntilColumnsFit(columns, buttonWidth);
    const ColumnWidths widths = MeasureColumns(columns, buttonWidth);
    // Whole pixels only: 47 to spare give gaps of 9, and the remaining 2 stay free at the right.
    const int gap = SpareWidth(widths) / (kColumnCount - 1);
    int x = kColumnsLeft;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        int y = kFirstRowY;
        for (QCheckBox* box : columns[c]) {
            box->setGeometry(x, y, widths[c], kRowPitch);
            y += kRowPitch;
        }
        // Not advanced after the last column, so that `x` still holds its left edge for the
        // buttons.
        if (c + 1 < columns.size())
            x += widths[c] + gap;
    }
    placeCategoryButtons(x, widths.back());
}

void SearchOptionsDialog::placeCategoryButtons(int columnX, int columnWidth)
{
    // The columns before the last are full and hold 5 * 23 = 115 boxes. With 130 categories 15
    // would be left, and the buttons would start at 28 + 15 * 16 + 12 = 280. More than 17 boxes in
    // this column would push the last button past the group's height.
    const int lastColumnRows = kCategoryCount - (kColumnCount - 1) * kRowsPerColumn;
    int y = kFirstRowY + lastColumnRows * kRowPitch + 12;
    for (QPushButton* button : categoryButtons_) {
        button->setGeometry(columnX, y, columnWidth, kButtonHeight);
        y += kButtonPitch;
    }
}

void SearchOptionsDialog::createOkButton()
{
    okButton_ = Place(new QPushButton(tr("OK"), this), names::kOkButton, place::kOkButton);
    // Otherwise the dialog would make Check All the default and Enter on a
    // box would check every category.
    okButton_->setDefault(true);
    // Connected to storeOptions instead of accept(), since the boxes have to be read before the
    // dialog closes.
    connect(okButton_, &QPushButton::clicked, this, &SearchOptionsDialog::storeOptions);
}

// The flags are passed by reference into the caller's options, so a visitor can read or write
// them. A flag added here is both loaded and stored.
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
    popularity_->load(options_.Popularity);
}

void SearchOptionsDialog::storeOptions()
{
    forEachBinding([](QCheckBox* box, bool& flag) { flag = box->isChecked(); });
    // Everything is written before accept(), so whoever waits on the dialog finds the options
    // complete.
    options_.Popularity = popularity_->filter();
    accept();
}

// Works on the boxes alone and leaves the options as they are, so a bulk change is dropped too
// unless OK follows. The states pass through an array that ApplyCategoryTag changes in place.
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
