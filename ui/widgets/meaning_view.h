#pragma once

#include <QTextEdit>

#include <string_view>

namespace tamsel::ui {

// A read-only view of one name's meaning: Arial 13 pixels, black on white,
// wrapped, without scroll bars, with the headword in bold and the gender
// tags "[B]" and "[G]" in blue and red.
class MeaningView : public QTextEdit {
    Q_OBJECT

public:
    explicit MeaningView(QWidget* parent = nullptr);

    // Replaces the text and its styling with the meaning (8-bit text), styled.
    void ShowMeaning(std::string_view meaning);
    // Styles the present text again: the first word up to its blank bold, and
    // three characters from each "[" bold, blue for "[B]", red for "[G]".
    void Check();
    void Clear();
    // Puts the whole meaning, styled and as plain text, on the clipboard.
    void CopyAll();

private:
    void ResetFormat();
    void PutCursorAtStart();
};

} // namespace tamsel::ui
