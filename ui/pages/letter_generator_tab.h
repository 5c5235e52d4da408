#pragma once

#include "core/letter_generator.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace tamsel::ui {

// The "Generator 1" tab: the initial letters, the gender classes and the
// number of passes of the letter generator.
class LetterGeneratorTab : public QWidget {
    Q_OBJECT

public:
    explicit LetterGeneratorTab(QWidget* parent = nullptr);

    std::array<bool, kLetterCount> letters() const;
    void setLetters(const std::array<bool, kLetterCount>& letters);
    void setAllLetters(bool checked);
    GenderChoice genders() const;
    int passes() const;

    // The box of `letter`, 'A' to 'Z'.
    QCheckBox* letterBox(char letter) const { return letters_.at(static_cast<std::size_t>(letter - 'A')); }
    QPushButton* allButton() const { return all_; }
    QPushButton* noneButton() const { return none_; }
    QPushButton* generateButton() const { return generate_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void createLetterBoxes();
    void createGenderBoxes();
    void createSelectButtons();
    void createGenerateRow();

    std::array<QCheckBox*, kLetterCount> letters_{};
    QCheckBox* boy_ = nullptr;
    QCheckBox* girl_ = nullptr;
    QCheckBox* boyAndGirl_ = nullptr;
    QSpinBox* passes_ = nullptr;
    QPushButton* all_ = nullptr;
    QPushButton* none_ = nullptr;
    QPushButton* generate_ = nullptr;
};

} // namespace tamsel::ui
