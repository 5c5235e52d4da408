#pragma once

#include <QLineEdit>

#include <optional>

namespace tamsel::ui {

// An integer field for a donation amount. Typing lets only digits, "+", "-",
// Backspace and Enter through; any other character is swallowed with a beep.
class AmountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountEdit(QWidget* parent = nullptr);

    // The text as a 32-bit signed decimal integer; 0 when it is not one.
    int value() const;
    void setValue(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A decimal integer with an optional sign that fits 32 bits, or nothing.
std::optional<int> ParseAmount(const QString& text);

} // namespace tamsel::ui
