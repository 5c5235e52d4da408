#pragma once

#include "bench/ui/list_fill_cases.h"
#include "fake_desktop.h"
#include "ui/main_window.h"
#include "ui/program_state.h"

#include <QObject>

class QListView;

namespace tamsel::bench::ui {

// A shown main window with fake desktop services and no donate dialog,
// driven the way a user searches: text in Find, a method, Search.
class ListFillWindow : public QObject {
public:
    ListFillWindow();

    // Types the case's text and picks its method; searches nothing yet.
    void Prepare(const ListCase& listCase);
    // Searches for a text nothing matches, and lets the empty list paint.
    void Empty();
    // What the Search button runs.
    void Search();
    // Runs the events a search left (the list's delayed layout, the repaint).
    void Settle();

    int RowCount() const;
    int ListPaints() const { return listPaints_; }
    // True once the list has laid out more names than it shows.
    bool ListScrolls() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    test::FakeDesktop fakes_;
    tamsel::ui::ProgramState state_;
    tamsel::ui::MainWindow window_;
    QListView* list_ = nullptr;
    int listPaints_ = 0;
};

} // namespace tamsel::bench::ui
