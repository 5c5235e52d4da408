#pragma once

#include <QPlainTextEdit>

namespace tamsel::ui {

// A read-only box of plain text that Tab stops at: with no cursor to show
// the focus, it shows the program's focus frame.
class ReadOnlyTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ReadOnlyTextBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace tamsel::ui
