#pragma once

#include <QWidget>

#include <cstdint>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;

namespace tamsel::ui {

class MeaningView;

// Under a meaning: "Sounds like: Jeffery, Geoffrey, Jeffry…", the nearest
// other spellings of the name shown, each a link that Tab reaches and that
// opens its name in the meaning; empty for a name heard like no other.
class SpellingsLine : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 22;
    static constexpr std::size_t kMostSpellings = 5;

    explicit SpellingsLine(QWidget* parent = nullptr);

    // A line that follows `meaning`, placed under it in the room the meaning
    // gives up; a spelling chosen there is shown in `meaning`.
    static SpellingsLine* underMeaning(MeaningView* meaning);

    // Shows the spellings heard like a dictionary entry's name.
    void showSpellingsOf(std::string_view entryName);
    void clear();

    // The spellings shown, in order.
    QStringList shownSpellings() const;
    // The links, in order, shown or not: for the tab order of a page.
    std::vector<QWidget*> links() const;

signals:
    // A spelling was chosen: the name of its first entry (8-bit text of the
    // dictionary, valid for the run).
    void spellingChosen(std::string_view entryName);

private:
    void layOut(bool more);

    QLabel* caption_ = nullptr;
    std::vector<QPushButton*> links_;
    std::vector<QLabel*> separators_;
    std::vector<std::uint32_t> entries_;
};

} // namespace tamsel::ui
