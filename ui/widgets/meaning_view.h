#pragma once

#include <QTextEdit>

#include <string_view>

class QAbstractItemView;

namespace tamsel::ui {

class NameListModel;

// A read-only view of one name's meaning: Arial 13 pixels, black on white,
// wrapped, with the headword in bold and the gender tags "[B]" and "[G]" in
// blue and red. A vertical scroll bar shows only for a meaning too long for
// the view.
class MeaningView : public QTextEdit {
    Q_OBJECT

public:
    explicit MeaningView(QWidget* parent = nullptr);

    // Replaces the text and its styling with the meaning (8-bit text), styled.
    void showMeaning(std::string_view meaning);
    // Styles the present text again: the first word up to its blank bold, and
    // three characters from each "[" bold, blue for "[B]", red for "[G]".
    void restyle();
    // Puts the whole meaning, styled and as plain text, on the clipboard.
    void copyAll();
    // Shows the meaning of a dictionary entry and tells which entry it is.
    void showEntry(std::string_view name, std::string_view meaning);

signals:
    // An entry's meaning is shown (8-bit texts of the dictionary, valid
    // for the run).
    void entryShown(std::string_view name, std::string_view meaning);

private:
    void resetFormat();
    void putCursorAtStart();
};

// Shows in `view` the meaning of the name selected in `list`, a view of
// `names`. False when the selected name is not in the dictionary; true also
// when nothing is selected.
bool ShowMeaningOfSelection(const QAbstractItemView& list, const NameListModel& names, MeaningView& view);

// Shows in `view` the meaning of the name (8-bit text, letter case aside).
// False, and `view` unchanged, when the dictionary has no such name.
bool ShowMeaningOfName(std::string_view name, MeaningView& view);

} // namespace tamsel::ui
