/*
 * Drives the main window by finding controls by their object names and operating them, then grabs
 * widgets into PNG files. The constructor reads two environment variables and, if a folder is
 * given, waits for the first exposure and a timer before takeAll runs the tour. The steps share
 * one window, so each starts from the state the one before left. A failed save or a dialog that
 * does not open sets failed_, which decides the exit code.
 */
#include "app/screenshot_taker.h"

#include "app/first_exposure.h"
#include "ui/dialogs/compare_dialog_names.h"
#include "ui/dialogs/search_options_dialog_names.h"
#include "ui/main_window_names.h"
#include "ui/pages/dictionary_page_names.h"
#include "ui/pages/favourites_page_names.h"
#include "ui/pages/generator_page_names.h"
#include "ui/pages/popularity_page_names.h"
#include "ui/widgets/widget_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace compare_dialog_names = tamsel::ui::compare_dialog_names;
namespace dictionary_page_names = tamsel::ui::dictionary_page_names;
namespace favourites_page_names = tamsel::ui::favourites_page_names;
namespace main_window_names = tamsel::ui::main_window_names;
namespace generator_page_names = tamsel::ui::generator_page_names;
namespace popularity_page_names = tamsel::ui::popularity_page_names;
namespace widget_names = tamsel::ui::widget_names;
namespace search_options_dialog_names = tamsel::ui::search_options_dialog_names;

namespace tamsel::app {
namespace {

// Searches all descendants for one with both this type and this object name. Gives null, after a
// line on stderr, when there is none, so callers test the result.
template <typename Widget> Widget* Control(const QWidget& window, const char* name)
{
    auto* control = window.findChild<Widget*>(QLatin1String(name));
    if (control == nullptr)
        std::fprintf(stderr, "screenshots: no control %s\n", name);
    return control;
}

// Directly connected slots run before click() returns, so the next step sees their effect. If a
// slot opens a dialog with its own event loop, this returns only when that dialog closes.
void Click(const QWidget& window, const char* name)
{
    if (auto* button = Control<QAbstractButton>(window, name))
        button->click();
}

void Choose(const QWidget& window, const char* name, int index)
{
    if (auto* box = Control<QComboBox>(window, name))
        box->setCurrentIndex(index);
}

void SelectFirstRow(const QWidget& window, const char* listName)
{
    // Row 0 exists only in a model with rows, so an empty list keeps the selection it has.
    auto* list = Control<QAbstractItemView>(window, listName);
    if (list != nullptr && list->model()->rowCount() > 0)
        list->setCurrentIndex(list->model()->index(0, 0));
}

} // namespace

ScreenshotTaker::ScreenshotTaker(QWidget& window)
    : window_(window), folder_(qEnvironmentVariable("TAMSEL_SCREENSHOTS")),
      theirList_(qEnvironmentVariable("TAMSEL_SCREENSHOT_THEIRS"))
{
    // An unset variable reads as an empty string, so the object then stays idle.
    if (folder_.isEmpty())
        return;
    // After the status bar's first tick, so that it shows real figures.
    new FirstExposure(
        window_, [this] { QTimer::singleShot(1200, this, &ScreenshotTaker::takeAll); }, this);
}

// The order matters: the glance is taken while the name picked by showSearchResult is still
// current, and showFilteredSearch needs the page and the options that grabSearchOptions leaves
// behind.
void ScreenshotTaker::takeAll()
{
    showSearchResult();
    save(window_, "dictionary.png");
    saveGlance();
    showSoundsLikeResult();
    save(window_, "sounds-like.png");
    showGeneratedNames();
    save(window_, "generator.png");
    showPopularityChart();
    save(window_, "popularity.png");
    grabSearchOptions(); // returns when the dialog has been grabbed and closed
    showFilteredSearch();
    save(window_, "popularity-filter.png");
    if (!theirList_.isEmpty())
        grabComparedLists(); // the same
    // Ends the loop that main runs, and main returns this code to the calling script.
    QCoreApplication::exit(failed_ ? 1 : 0);
}

void ScreenshotTaker::showSearchResult()
{
    if (auto* find = Control<QLineEdit>(window_, dictionary_page_names::kSearchBox))
        find->setText(QStringLiteral("ann"));
    Click(window_, dictionary_page_names::kSearchButton);
    // A name whose meaning shows both gender tags.
    if (auto* list = Control<QAbstractItemView>(window_, dictionary_page_names::kList)) {
        // Asks for one hit at most, comparing the whole display text from row 0 on. If the name is
        // not listed, the selection stays as the search left it.
        const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                           QStringLiteral("Anna [2]"), 1, Qt::MatchExactly);
        if (!found.isEmpty())
            list->setCurrentIndex(found.first());
    }
}

void ScreenshotTaker::showSoundsLikeResult()
{
    Click(window_, dictionary_page_names::kSoundsLike);
    if (auto* find = Control<QLineEdit>(window_, dictionary_page_names::kSearchBox))
        find->setText(QStringLiteral("jeffrey"));
    Click(window_, dictionary_page_names::kSearchButton);
    // The first name's meaning, with the other spellings under it.
    SelectFirstRow(window_, dictionary_page_names::kList);
}

void ScreenshotTaker::showGeneratedNames()
{
    Click(window_, main_window_names::kGeneratorButton);
    for (char letter : {'A', 'E', 'L', 'M', 'S'})
        Click(window_, generator_page_names::LetterBox(letter));
    Click(window_, generator_page_names::kLetterGenerateButton);
    SelectFirstRow(window_, generator_page_names::kGeneratedList);
}

void ScreenshotTaker::showPopularityChart()
{
    Click(window_, main_window_names::kPopularityButton);
    if (auto* names = Control<QLineEdit>(window_, popularity_page_names::kNames))
        names->setText(QStringLiteral("Emma, Olivia, Mary, Liam, Linda"));
    Click(window_, popularity_page_names::kShowButton);
    // The figures of 1950, reached by keyboard: Home, then five pages of ten years.
    if (auto* chart = Control<QWidget>(window_, popularity_page_names::kChart)) {
        chart->setFocus();
        for (int key : {Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown,
                        Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown}) {
            // Home and then seven Page Downs go straight to the chart, not through the window
            // system. sendEvent returns once the key is handled, so the steps add up in order.
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(chart, &press);
        }
    }
}

void ScreenshotTaker::grabSearchOptions()
{
    Click(window_, main_window_names::kDictionaryButton);
    // Scheduled before the click, because the click does not return while the modal dialog is
    // open. The timer then fires inside the dialog's own event loop, where the dialog is the
    // active modal widget.
    QTimer::singleShot(300, this, [this] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            // Names outside the top 500 of the last year, rising, the fastest first.
            Choose(*dialog, search_options_dialog_names::kRankBand, 2);
            Choose(*dialog, search_options_dialog_names::kTrend, 1);
            Choose(*dialog, search_options_dialog_names::kOrder, 2);
            // Grabbed before OK is clicked, while the three choices are still on screen.
            save(*dialog, "search-options.png");
            // Accepts the choices, which the later filtered search relies on, and closes the
            // dialog, so that the click that opened it can return.
            Click(*dialog, search_options_dialog_names::kOkButton);
        } else {
            std::fprintf(stderr, "screenshots: the search options did not open\n");
            failed_ = true;
        }
    });
    Click(window_, dictionary_page_names::kOptionsButton);
}

// The Favourites page sorted by stars, then the other list compared.
void ScreenshotTaker::grabComparedLists()
{
    Click(window_, main_window_names::kFavouritesButton);
    Click(window_, favourites_page_names::kSortByStars);
    SelectFirstRow(window_, favourites_page_names::kList);
    save(window_, "favourites.png");
    // A plain QWidget is enough, since compareWith is called by its name below. It must therefore
    // stay a slot or invokable method taking one QString, or the call fails at run time and not at
    // compile time.
    auto* page = Control<QWidget>(window_, favourites_page_names::kPage);
    if (page == nullptr)
        return;
    QTimer::singleShot(300, this, [this] {
        QWidget* dialog = QApplication::activeModalWidget();
        // The name is tested too, so that another modal window, such as a message box, is not
        // pictured in place of the comparison.
        if (dialog == nullptr || dialog->objectName() != QLatin1String(compare_dialog_names::kDialog)) {
            std::fprintf(stderr, "screenshots: the compared lists did not open\n");
            failed_ = true;
            return;
        }
        SelectFirstRow(*dialog, compare_dialog_names::kOnlyTheirs);
        save(*dialog, "compare.png");
        dialog->close();
    });
    // The file dialog's answer given directly: it returns when the dialog
    // has been grabbed and closed.
    QMetaObject::invokeMethod(page, "compareWith", Q_ARG(QString, theirList_));
}

void ScreenshotTaker::showFilteredSearch()
{
    // No page button is clicked first: grabSearchOptions has already gone back to the dictionary
    // page.
    Click(window_, dictionary_page_names::kRelated);
    if (auto* find = Control<QLineEdit>(window_, dictionary_page_names::kSearchBox))
        find->setText(QStringLiteral("ai"));
    Click(window_, dictionary_page_names::kSearchButton);
}

// The meaning of the dictionary page with the trend line beside it.
void ScreenshotTaker::saveGlance()
{
    auto* meaning = Control<QWidget>(window_, dictionary_page_names::kMeaning);
    auto* glance = Control<QWidget>(window_, widget_names::kPopularityGlance);
    if (meaning == nullptr || glance == nullptr)
        return;
    // Both rectangles are put into window coordinates, which grab() expects, then joined and
    // widened by 8 on each side. A meaning at (10, 100) of 300 x 200 and a glance at (320, 100) of
    // 80 x 200 join to 390 x 200 at (10, 100), and give 406 x 216 at (2, 92).
    const QRect area = QRect(meaning->mapTo(&window_, QPoint()), meaning->size())
                           .united(QRect(glance->mapTo(&window_, QPoint()), glance->size()))
                           .adjusted(-8, -8, 8, 8);
    QApplication::processEvents();
    const QString path = folder_ + QStringLiteral("/glance.png");
    const bool saved = window_.grab(area).save(path);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    failed_ = failed_ || !saved;
}

bool ScreenshotTaker::save(QWidget& shown, const QString& fileName)
{
    // Pending layout and paint events run first, so that the picture shows the outcome of the last
    // step.
    QApplication::processEvents();
    const QString path = folder_ + '/' + fileName;
    // The suffix of the file name chooses the picture format. No folder is created, so folder_
    // must exist already.
    const bool saved = shown.grab().save(path);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    // Once set it stays set: a later picture that succeeds does not hide an earlier failure.
    failed_ = failed_ || !saved;
    return saved;
}

} // namespace tamsel::app
