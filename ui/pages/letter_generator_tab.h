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

    std::array<bool, kLetterCount> Letters() const;
    void SetLetters(const std::array<bool, kLetterCount>& letters);
    void SetAllLetters(bool checked);
    GenderChoice Genders() const;
    int Passes() const;

    QPushButton* AllButton() const { return all_; }
    QPushButton* NoneButton() const { return none_; }
    QPushButton* GenerateButton() const { return generate_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateLetterBoxes();
    void CreateGenderBoxes();
    void CreateButtons();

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
