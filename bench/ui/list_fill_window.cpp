/*
 * Runs searches in a real main window through its own widgets, found by object name. Text and
 * method reach the search through those widgets, so Prepare() must come before Search(), and
 * Settle() after it when layout and paint are wanted. An event filter counts the list's paints,
 * which lets a caller tell whether one happened between two readings.
 */
#include "bench/ui/list_fill_window.h"

#include "find_child.h"
#include "ui/pages/dictionary_page.h"
#include "ui/pages/dictionary_page_names.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QScrollBar>

namespace dictionary_page_names = tamsel::ui::dictionary_page_names;

namespace tamsel::bench::ui {
namespace {

constexpr std::string_view kMatchesNothing = "eqxz";

template <typename Widget> Widget* Child(QWidget& window, const char* name)
{
    return test::Child<Widget>(&window, QLatin1String(name));
}

} // namespace

ListFillWindow::ListFillWindow() : window_(state_, fakes_.desktop)
{
    list_ = Child<QListView>(window_, dictionary_page_names::kList);
    // A scroll area paints on its viewport, so a filter on the list itself would miss those
    // events.
    list_->viewport()->installEventFilter(this);
    window_.show();
    Settle();
}

void ListFillWindow::Prepare(const ListCase& listCase)
{
    Child<QRadioButton>(window_, listCase.RadioName)->setChecked(true);
    Child<QLineEdit>(window_, dictionary_page_names::kSearchBox)
        ->setText(QString::fromLatin1(listCase.Text.data(), static_cast<qsizetype>(listCase.Text.size())));
}

void ListFillWindow::Empty()
{
    // Sets the method too, so that the outcome does not depend on the one the last case left.
    Child<QRadioButton>(window_, dictionary_page_names::kExact)->setChecked(true);
    Child<QLineEdit>(window_, dictionary_page_names::kSearchBox)
        ->setText(QString::fromLatin1(kMatchesNothing.data(), static_cast<qsizetype>(kMatchesNothing.size())));
    Search();
    Settle();
}

void ListFillWindow::Search()
{
    window_.dictionaryPage()->runSearch();
}

void ListFillWindow::Settle()
{
    QCoreApplication::processEvents();
}

int ListFillWindow::RowCount() const
{
    return list_->model()->rowCount();
}

bool ListFillWindow::ListScrolls() const
{
    // Either bar counts, whichever way the list runs; a maximum above 0 means the contents exceed
    // the view.
    return list_->horizontalScrollBar()->maximum() > 0 || list_->verticalScrollBar()->maximum() > 0;
}

bool ListFillWindow::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++listPaints_;
    // False passes the event on; true would keep the list from painting.
    return false;
}

} // namespace tamsel::bench::ui
