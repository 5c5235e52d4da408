/*
 * Builds the options of the letter generator at fixed positions and reports their state. The
 * constructor makes the controls, and the getters read them afresh at each call, so no second copy
 * of the choices exists. The tab generates nothing itself: its owner connects to the buttons,
 * reads letters(), genders() and passes(), and may write letters back with setLetters. Letters are
 * indexed from 0 for A throughout.
 */
#include "ui/pages/letter_generator_tab.h"

#include "ui/pages/generator_page_names.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/count_chooser.h"

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>

namespace tamsel::ui {
namespace {

namespace names = generator_page_names;

// Where each control stands. Rows of check boxes are closer than a check box
// asks for; what it adds is margin.
namespace place {
constexpr QPoint kLetterOptionsLabel(16, 8);
constexpr int kLettersPerColumn = 6;
// Five columns of six give 30 places for the letters A to Z; the last column holds just Y and Z.
constexpr int kLetterColumnX[] = {16, 64, 112, 160, 208};
constexpr int kFirstRowY = 24;
constexpr int kRowHeight = 17;
constexpr QRect kSelectAllButton(264, 24, 97, 25);
constexpr QRect kSelectNoneButton(264, 53, 97, 25);
constexpr QPoint kGenderLabel(376, 8);
// The gender boxes keep the letters' rows, 17 pixels apart from y 24: 24, 41 and 58.
constexpr QPoint kBoy(376, 24);
constexpr QPoint kGirl(376, 41);
constexpr QPoint kBoyAndGirl(376, 58);
constexpr QPoint kPassesLabel(264, 86);
constexpr QRect kPassesBox(264, 102, 41, 21);
constexpr QRect kGenerateButton(456, 102, 81, 25);

// Fills the columns from top to bottom. H is letter 7: 7 / 6 is column 1, x 64, and 7 % 6 is row
// 1, y 24 + 17 = 41. A letter of 30 or more would read past the end of the column table.
QPoint LetterBox(int letter)
{
    return {kLetterColumnX[letter / kLettersPerColumn], kFirstRowY + kRowHeight * (letter % kLettersPerColumn)};
}
} // namespace place

constexpr int kStartPasses = 5;

// A check box as wide as its caption, one row high.
QCheckBox* PlaceCheckBox(QWidget* parent, const char* name, const QString& caption, QPoint position, bool checked)
{
    // The width of 0 only holds the place: the box must exist before sizeHint() can tell how wide
    // its caption is, and the resize below then sets it.
    auto* box = Place(new QCheckBox(caption, parent), name, {position, QSize(0, place::kRowHeight)});
    box->setChecked(checked);
    box->resize(box->sizeHint().width(), place::kRowHeight);
    return box;
}

} // namespace

LetterGeneratorTab::LetterGeneratorTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QLatin1String(names::kLetterTab));
    // Made in the order Tab visits them, as they stand on screen: the
    // letters, the buttons beside them, the genders, then the row below.
    createLetterBoxes();
    createSelectButtons();
    createGenderBoxes();
    createGenerateRow();
}

void LetterGeneratorTab::createLetterBoxes()
{
    PlaceLabel(this, names::kLetterOptionsLabel, tr("Generate Options :"), place::kLetterOptionsLabel);
    for (int letter = 0; letter < kLetterCount; ++letter) {
        // The index doubles as the offset from 'A': 0 gives A and 25 gives Z, which is also how
        // letterBox() finds a box.
        const char character = static_cast<char>('A' + letter);
        // The "&" before the letter makes it the box's Alt key. Letters start unchecked, unlike
        // the genders.
        letters_[static_cast<std::size_t>(letter)] = PlaceCheckBox(
            this, names::LetterBox(character), QStringLiteral("&") + QChar(character), place::LetterBox(letter), false);
    }
    letters_[kLetterQ]->setToolTip(tr("\"Q\" doesn't have \"Boy & Girl\" Names"));
    letters_[kLetterX]->setToolTip(tr("\"X\" doesn't have \"Boy & Girl\" Names"));
}

void LetterGeneratorTab::createGenderBoxes()
{
    PlaceLabel(this, names::kGenderLabel, tr("Gender :"), place::kGenderLabel);
    // All three genders start checked, so at first the user only has to choose letters.
    boy_ = PlaceCheckBox(this, names::kBoy, tr("Boy"), place::kBoy, true);
    girl_ = PlaceCheckBox(this, names::kGirl, tr("Girl"), place::kGirl, true);
    // Qt shows "&&" as one ampersand; a single one would be taken as the mark of an Alt key.
    boyAndGirl_ = PlaceCheckBox(this, names::kBoyAndGirl, tr("Boy && Girl"), place::kBoyAndGirl, true);
}

void LetterGeneratorTab::createSelectButtons()
{
    all_ = Place(new QPushButton(tr("Select All"), this), names::kSelectAllButton, place::kSelectAllButton);
    none_ = Place(new QPushButton(tr("Select None"), this), names::kSelectNoneButton, place::kSelectNoneButton);
}

void LetterGeneratorTab::createGenerateRow()
{
    PlaceLabel(this, names::kPassesLabel, tr("Generate Number : (For Each Character)"), place::kPassesLabel);
    // The number runs from 1 to kMaxPasses and starts at 5. Only the arrows are kept, as they are
    // the spin box that passes() reads.
    passes_ =
        PlaceCountChooser(this, names::kPassesBox, names::kPassesArrows, place::kPassesBox, 1, kMaxPasses, kStartPasses)
            .arrows;
    generate_ = Place(new QPushButton(tr("Generate"), this), names::kLetterGenerateButton, place::kGenerateButton);
}

std::array<bool, kLetterCount> LetterGeneratorTab::letters() const
{
    std::array<bool, kLetterCount> letters{};
    for (std::size_t letter = 0; letter < letters.size(); ++letter)
        letters[letter] = letters_[letter]->isChecked();
    return letters;
}

// Sets each box to the given value, so letters that are false are unchecked and not merely
// skipped.
void LetterGeneratorTab::setLetters(const std::array<bool, kLetterCount>& letters)
{
    for (std::size_t letter = 0; letter < letters.size(); ++letter)
        letters_[letter]->setChecked(letters[letter]);
}

void LetterGeneratorTab::setAllLetters(bool checked)
{
    for (QCheckBox* box : letters_)
        box->setChecked(checked);
}

GenderChoice LetterGeneratorTab::genders() const
{
    // The values go in by position, so their order must stay boy, girl, then both.
    return {boy_->isChecked(), girl_->isChecked(), boyAndGirl_->isChecked()};
}

int LetterGeneratorTab::passes() const
{
    return passes_->value();
}

void LetterGeneratorTab::changeEvent(QEvent* event)
{
    // The base class handles the event first; after a change of font the captions need other sizes
    // and are fitted again.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitCaptions(this);
}

} // namespace tamsel::ui
