#include "ui/pages/letter_generator_tab.h"

#include "ui/widgets/controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>

namespace tamsel::ui {
namespace {

constexpr int kLettersPerColumn = 6;
constexpr int kColumnX[] = {16, 64, 112, 160, 208};
constexpr int kFirstRowY = 24;
constexpr int kRowHeight = 17;
constexpr int kStartPasses = 5;

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, QPoint position, bool checked)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    // Rows are closer than a check box asks for; what it adds is margin.
    box->setGeometry({position, QSize(box->sizeHint().width(), kRowHeight)});
    return box;
}

} // namespace

LetterGeneratorTab::LetterGeneratorTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet1"));
    // Made in the order Tab visits them, as they stand on screen: the
    // letters, the buttons beside them, the genders, then the row below.
    createLetterBoxes();
    createSelectButtons();
    createGenderBoxes();
    createGenerateRow();
}

void LetterGeneratorTab::createLetterBoxes()
{
    MakeLabel(this, "OptionsLabel", tr("Generate Options :"), {16, 8});
    for (int letter = 0; letter < kLetterCount; ++letter) {
        const char character = static_cast<char>('A' + letter);
        const QByteArray name = QByteArray("N") + character;
        const QPoint position(kColumnX[letter / kLettersPerColumn],
                              kFirstRowY + kRowHeight * (letter % kLettersPerColumn));
        letters_[letter] =
            MakeCheckBox(this, name.constData(), QStringLiteral("&") + QChar(character), position, false);
    }
    letters_[kLetterQ]->setToolTip(tr("\"Q\" doesn't have \"Boy & Girl\" Names"));
    letters_[kLetterX]->setToolTip(tr("\"X\" doesn't have \"Boy & Girl\" Names"));
}

void LetterGeneratorTab::createGenderBoxes()
{
    MakeLabel(this, "GenderLabel", tr("Gender :"), {376, 8});
    boy_ = MakeCheckBox(this, "gBoy", tr("Boy"), {376, 24}, true);
    girl_ = MakeCheckBox(this, "gGirl", tr("Girl"), {376, 41}, true);
    boyAndGirl_ = MakeCheckBox(this, "gBG", tr("Boy && Girl"), {376, 58}, true);
}

void LetterGeneratorTab::createSelectButtons()
{
    all_ = Place(new QPushButton(tr("Select All"), this), "All", {264, 24, 97, 25});
    none_ = Place(new QPushButton(tr("Select None"), this), "None", {264, 53, 97, 25});
}

void LetterGeneratorTab::createGenerateRow()
{
    MakeLabel(this, "PassesLabel", tr("Generate Number : (For Each Character)"), {264, 86});
    passes_ = MakeCountChooser(this, "GNT", "GN", {264, 102, 41, 21}, 1, kMaxPasses, kStartPasses).arrows;
    generate_ = Place(new QPushButton(tr("Generate"), this), "Generate", {456, 102, 81, 25});
}

std::array<bool, kLetterCount> LetterGeneratorTab::letters() const
{
    std::array<bool, kLetterCount> letters{};
    for (int letter = 0; letter < kLetterCount; ++letter)
        letters[letter] = letters_[letter]->isChecked();
    return letters;
}

void LetterGeneratorTab::setLetters(const std::array<bool, kLetterCount>& letters)
{
    for (int letter = 0; letter < kLetterCount; ++letter)
        letters_[letter]->setChecked(letters[letter]);
}

void LetterGeneratorTab::setAllLetters(bool checked)
{
    for (QCheckBox* box : letters_)
        box->setChecked(checked);
}

GenderChoice LetterGeneratorTab::genders() const
{
    return {boy_->isChecked(), girl_->isChecked(), boyAndGirl_->isChecked()};
}

int LetterGeneratorTab::passes() const
{
    return passes_->value();
}

void LetterGeneratorTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitCaptions(this);
}

} // namespace tamsel::ui
