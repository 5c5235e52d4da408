/*
 * A line edit for signed whole numbers that filters single key presses and judges the text as a
 * whole only when its value is read. The key filter does not see pasted text and lets a misplaced
 * sign through, as in "1-2"; ParseAmount rejects such text, and value() then gives 0.
 */
#include "ui/widgets/amount_edit.h"

#include <QApplication>
#include <QKeyEvent>

#include <limits>

namespace tamsel::ui {
namespace {

bool LetThrough(const QString& typed)
{
    // Keys without a printable character (arrows, Delete, Tab, shortcuts)
    // are not typing and keep their usual meaning.
    if (typed.size() != 1 || !typed[0].isPrint())
        return true;
    const QChar c = typed[0];
    return (c >= '0' && c <= '9') || c == '+' || c == '-';
}

} // namespace

AmountEdit::AmountEdit(QWidget* parent) : QLineEdit(parent)
{
    setToolTip(tr("You may change this Value into \"Larger\" or \"Smaller\" amount"));
}

int AmountEdit::value() const
{
    return ParseAmount(text()).value_or(0);
}

void AmountEdit::setValue(int value)
{
    setText(QString::number(value));
}

void AmountEdit::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & Qt::ControlModifier) || LetThrough(event->text())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Accepted, so that the refused key does not travel on to the parent widget.
    event->accept();
    QApplication::beep();
}

std::optional<int> ParseAmount(const QString& text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    if (!text.isEmpty() && (text[0] == '-' || text[0] == '+'))
        ++i;
    // Empty text or a lone sign holds no number.
    if (i == text.size())
        return std::nullopt;
    long long magnitude = 0;
    // The negative range reaches one further: "-2147483648" passes, "2147483648" does not.
    const long long limit =
        negative ? -static_cast<long long>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (text[i].unicode() - '0');
        // Tested after each digit, so even a very long text stops before magnitude could overflow.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace tamsel::ui
