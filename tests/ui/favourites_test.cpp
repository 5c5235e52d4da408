// Favourites in the window: added from the search results and the generated
// names, shown, removed, copied and saved on their page, the same list in
// every window of the run, and the file's failures reported with the list
// kept. Each test has a data folder of its own.
#include "fake_desktop.h"
#include "find_child.h"
#include "item_view_rows.h"
#include "save_as_answer.h"
#include "started_window.h"
#include "test_data_folder.h"

#include "core/random_source.h"
#include "test_files.h"
#include "ui/dialogs/save_as_dialog.h"
#include "ui/main_window.h"
#include "ui/main_window_names.h"
#include "ui/pages/dictionary_page_names.h"
#include "ui/pages/favourites_page_names.h"
#include "ui/pages/generator_page.h"
#include "ui/pages/generator_page_names.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>

namespace main_window_names = tamsel::ui::main_window_names;
namespace favourites_page_names = tamsel::ui::favourites_page_names;
namespace dictionary_page_names = tamsel::ui::dictionary_page_names;
namespace generator_page_names = tamsel::ui::generator_page_names;

using namespace tamsel;
using test::Child;
using test::RowOf;
using test::TextsOf;

namespace {

using test::ReadBytes;

// Writes the file, its folders made first, or stops the run.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // Creates the missing folders above the file; a test may write before the program has made any
    // of them.
    QDir().mkpath(QFileInfo(path).path());
    if (!test::WriteBytes(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
}

// Lowers this process's file size limit to a few bytes until destroyed:
// a write that fails for root too.
class TinyFileSizeLimit {
public:
    // Only the soft limit is lowered. The hard limit stays as it was, so an ordinary user's
    // process may raise the soft one again in the destructor.
    TinyFileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write fail with "File too large", the error the test wants to see reported.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{4, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~TinyFileSizeLimit()
    {
        // The limit goes back first; with the old handler restored while the limit was still tiny,
        // a write in between could end the process.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would lift the limit when it was destroyed, while the first object was still meant to
    // hold it.
    TinyFileSizeLimit(const TinyFileSizeLimit&) = delete;
    TinyFileSizeLimit& operator=(const TinyFileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace

// Runs the main window against a data folder made for each test and compares three views of the
// favourites: the shared state, the list on the page and the bytes of the file. A test that needs
// favourites at the start writes the file before StartMainWindow. File dialogs and message boxes
// are fakes held in started->fakes: a path is set before the command that asks for it, and errors
// are read afterwards.
class FavouritesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestDataFolder> dataHome_;

    // The same path the program works out for itself, which theFileIsInThePerUserDataFolder
    // checks; the other tests rely on the two agreeing.
    QString FavouritesFile() const { return dataHome_->filePath("Korvel/Tamsel/Favourites.txt"); }

    // The click matters as well as the list it returns: coming to the page is what makes it take
    // up changes made to the file from outside.
    static QListView* ShowFavouritesPage(QWidget* window)
    {
        Child<QToolButton>(window, main_window_names::kFavouritesButton)->click();
        return Child<QListView>(window, favourites_page_names::kList);
    }

    // The list of names the row adds from, its row `row` selected.
    static QListView* ListWithNameSelected(ui::MainWindow& window, const QString& listName, int row)
    {
        // The dictionary branch does not change the page, so the Dictionary page must already be
        // showing. Searching for "aaron" puts "Aaron [2]" in row 2, the name most callers expect.
        if (listName == dictionary_page_names::kList) {
            auto* find = Child<QLineEdit>(&window, dictionary_page_names::kSearchBox);
            find->setText("aaron");
            QTest::keyClick(find, Qt::Key_Return);
        } else {
            Child<QToolButton>(&window, main_window_names::kGeneratorButton)->click();
            // A fixed seed gives the same names on each run. The source has to be in place before
            // the names are generated, and the page takes ownership of it.
            window.generatorPage()->setRandomSource(std::make_unique<SeededRandomSource>(20151201));
            window.generatorPage()->checkAllLetters();
            window.generatorPage()->generateFromLetters();
        }
        auto* list = Child<QListView>(&window, listName);
        // Makes the row current and, in a list with ordinary selection, selects it too.
        list->setCurrentIndex(list->model()->index(row, 0));
        return list;
    }

    // Opens the list's context menu over its current item and chooses the
    // entry with the caption.
    static bool ChooseFromContextMenu(QAbstractItemView* list, const QString& caption)
    {
        bool chosen = false;
        // Queued before the event is sent, because sendEvent does not return while the menu is
        // open; the timer fires in the menu's own event loop. `chosen` is captured by reference
        // for the same reason: this function is still running then.
        QTimer::singleShot(0, list, [&chosen, caption] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (action->text() == caption) {
                    // Enter triggers the active entry, so the wanted one is made active first.
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    chosen = true;
                    return;
                }
            }
            // Without the caption the menu is closed, so that sendEvent can return and the caller
            // sees false instead of a hang.
            menu->close();
        });
        const QPoint at = list->visualRect(list->currentIndex()).center();
        // The event carries the point twice, in the viewport's coordinates and on the screen; both
        // must mean the current item, since the menu is asked for over that place.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        return chosen;
    }

    static void SelectRows(QAbstractItemView* list, const QList<int>& rows)
    {
        // Clears first and then adds row by row, so the result is exactly `rows`. The current
        // index is left alone, which ctrlCCopiesEverySelectedNameInListOrder makes use of.
        list->clearSelection();
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
    }

private slots:
    void init()
    {
        dataHome_ = std::make_unique<test::TestDataFolder>();
        QVERIFY(dataHome_->isValid());
    }

    // The test object outlives each test, so the folder is released here and not left until the
    // next init() replaces it.
    void cleanup() { dataHome_.reset(); }

    void theFileIsInThePerUserDataFolder() { QCOMPARE(ui::SharedFavourites::defaultPath(), FavouritesFile()); }

    void addsTheSelectedNameFromEachList_data()
    {
        // Holds the object name of the list, which ListWithNameSelected uses both to choose the
        // page and to find the widget.
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("search results, context menu") << dictionary_page_names::kList << true;
        QTest::newRow("search results, Ctrl+D") << dictionary_page_names::kList << false;
        QTest::newRow("generated names, context menu") << generator_page_names::kGeneratedList << true;
        QTest::newRow("generated names, Ctrl+D") << generator_page_names::kGeneratedList << false;
    }

    void addsTheSelectedNameFromEachList()
    {
        QFETCH(QString, list);
        QFETCH(bool, byMenu);
        const auto started = test::StartMainWindow();
        QListView* names = ListWithNameSelected(*started->window, list, 2);
        // Read before the command, since a generated name is not known in advance; the state, the
        // file and the page are then compared with this one.
        const QString name = names->currentIndex().data().toString();
        QVERIFY(!name.isEmpty());

        if (byMenu) {
            QVERIFY(ChooseFromContextMenu(names, "Add to Favourites"));
        } else {
            // Ctrl+D works only for the list that has the focus; the context menu needs no focus.
            names->setFocus();
            QTest::keyClick(names, Qt::Key_D, Qt::ControlModifier);
        }

        QCOMPARE(started->state.favourites.names(), QStringList{name});
        // One name on one line, in UTF-8 and with a line end after the last name too.
        QCOMPARE(ReadBytes(FavouritesFile()), name.toUtf8() + '\n');
        QCOMPARE(TextsOf(*ShowFavouritesPage(started->window.get())), QStringList{name});
        QVERIFY(started->fakes.messageBoxes.shown.empty());
    }

    void ctrlDActsOnlyOnTheListWithTheFocus()
    {
        const auto started = test::StartMainWindow();
        QListView* names = ListWithNameSelected(*started->window, dictionary_page_names::kList, 2);
        auto* find = Child<QLineEdit>(started->window.get(), dictionary_page_names::kSearchBox);
        find->setFocus();
        QTest::keyClick(find, Qt::Key_D, Qt::ControlModifier);
        // The name stays selected in the list while the search box has the focus, so an empty
        // result means the focus decided it. The second press, on the list, shows that the same
        // key and selection do add.
        QVERIFY(started->state.favourites.names().isEmpty());
        names->setFocus();
        QTest::keyClick(names, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(started->state.favourites.names(), QStringList{"Aaron [2]"});
    }

    void addingANameAgainByLetterCaseChangesNothing()
    {
        // The stored "aaron [2]" and the dictionary's "Aaron [2]" count as one name. The spelling
        // already in the file is kept, and the CRLF line ends do not become part of the names.
        WriteBytes(FavouritesFile(), "aaron [2]\r\nKalani\r\n");
        const auto started = test::StartMainWindow();
        QListView* names = ListWithNameSelected(*started->window, dictionary_page_names::kList, 2);
        names->setFocus();
        QTest::keyClick(names, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(started->state.favourites.names(), (QStringList{"aaron [2]", "Kalani"}));
    }

    void removesTheSelectedNames_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Remove button") << false;
        QTest::newRow("Delete key") << true;
    }

    void removesTheSelectedNames()
    {
        QFETCH(bool, byKey);
        WriteBytes(FavouritesFile(), "Cara\nAnna [10]\nBea\nAnna [2]\n");
        const auto started = test::StartMainWindow();
        QListView* favourites = ShowFavouritesPage(started->window.get());
        // Names that differ in their number are ordered by its value, so [2] comes before [10],
        // where plain text order would put [10] first.
        QCOMPARE(TextsOf(*favourites), (QStringList{"Anna [2]", "Anna [10]", "Bea", "Cara"}));
        // Rows 1 and 3 are "Anna [10]" and "Cara". They are not neighbours, so a removal that did
        // not allow for rows moving up after the first one would go wrong.
        SelectRows(favourites, {1, 3});

        if (byKey) {
            favourites->setFocus();
            QTest::keyClick(favourites, Qt::Key_Delete);
        } else {
            Child<QPushButton>(started->window.get(), favourites_page_names::kRemoveButton)->click();
        }

        QCOMPARE(TextsOf(*favourites), (QStringList{"Anna [2]", "Bea"}));
        // The file began out of order and is written back in the order of the list.
        QCOMPARE(ReadBytes(FavouritesFile()), QByteArray("Anna [2]\nBea\n"));
    }

    void clickedNameShowsItsMeaningAsTheDictionaryDoes_data()
    {
        QTest::addColumn<QString>("favourite");
        QTest::addColumn<QString>("dictionaryRow"); // empty: no meaning
        QTest::newRow("dictionary name") << "Aaron [2]"
                                         << "Aaron [2]";
        // The favourite keeps its capitals while the meaning comes from the dictionary's "Aaron
        // [3]": the lookup ignores letter case.
        QTest::newRow("other letter case") << "AARON [3]"
                                           << "Aaron [3]";
        QTest::newRow("name from a name list") << "Kalanixyz"
                                               << "";
        QTest::newRow("outside the code page") << "\u0416\u0430\u043d\u043d\u0430"
                                               << "";
    }

    void clickedNameShowsItsMeaningAsTheDictionaryDoes()
    {
        QFETCH(QString, favourite);
        QFETCH(QString, dictionaryRow);
        // Abby is there so that another name can be selected before the one under test.
        WriteBytes(FavouritesFile(), favourite.toUtf8() + "\nAbby\n");
        const auto started = test::StartMainWindow();
        QListView* results = ListWithNameSelected(*started->window, dictionary_page_names::kList, 0);
        const int row = RowOf(*results, dictionaryRow);
        if (!dictionaryRow.isEmpty())
            results->setCurrentIndex(results->model()->index(row, 0));
        // Taken as HTML, so the comparison covers the formatting as well as the words. It is read
        // now, from the Dictionary page, before the window moves to the Favourites page.
        const QString styled = dictionaryRow.isEmpty()
                                   ? QString()
                                   : Child<QTextEdit>(started->window.get(), dictionary_page_names::kMeaning)->toHtml();

        QListView* favourites = ShowFavouritesPage(started->window.get());
        // Selecting Abby first makes the next line a real change of the current name. Had the
        // favourite been current already, nothing would have been signalled.
        favourites->setCurrentIndex(favourites->model()->index(RowOf(*favourites, "Abby"), 0));
        favourites->setCurrentIndex(favourites->model()->index(RowOf(*favourites, favourite), 0));

        auto* meaning = Child<QTextEdit>(started->window.get(), favourites_page_names::kMeaning);
        if (dictionaryRow.isEmpty())
            QCOMPARE(meaning->toPlainText(), QString());
        else
            QCOMPARE(meaning->toHtml(), styled);
    }

    void copyAndSaveAsGiveAllTheNamesOneALine()
    {
        WriteBytes(FavouritesFile(), "Bea\nAnna\nZo\u00eb\n");
        const auto started = test::StartMainWindow();
        const QString copy = dataHome_->filePath("copy.txt");
        started->fakes.dialogs.savePath = copy;
        QListView* favourites = ShowFavouritesPage(started->window.get());
        // Only Bea is selected, yet both commands are to give all three names: the selection plays
        // no part in them.
        SelectRows(favourites, {1});

        Child<QPushButton>(started->window.get(), favourites_page_names::kCopyButton)->click();
        // On the clipboard the names are joined by line ends, with none after the last; the saved
        // file below does end with one.
        QCOMPARE(QApplication::clipboard()->text(), QString("Anna\nBea\nZo\u00eb"));
        Child<QPushButton>(started->window.get(), favourites_page_names::kSaveAsButton)->click();
        QCOMPARE(ReadBytes(copy), QByteArray("Anna\nBea\nZo\xc3\xab\n"));
        QVERIFY(started->fakes.messageBoxes.shown.empty());
    }

    void ctrlCCopiesEverySelectedNameInListOrder()
    {
        WriteBytes(FavouritesFile(), "Bea\nAnna\nCara\nDora\n");
        const auto started = test::StartMainWindow();
        QListView* favourites = ShowFavouritesPage(started->window.get());
        favourites->setFocus();
        // Selected out of order as rows 3, 0 and 2; the copy must still read Anna, Cara, Dora, as
        // the list does.
        SelectRows(favourites, {3, 0, 2});
        // Cara becomes the current item without touching the selection. Qt's own Ctrl+C in an item
        // view copies just the current item, which would give "Cara" alone.
        favourites->selectionModel()->setCurrentIndex(favourites->model()->index(2, 0), QItemSelectionModel::NoUpdate);
        // Text left by an earlier copy could otherwise pass for the result.
        QApplication::clipboard()->clear();

        QTest::keyClick(favourites, Qt::Key_C, Qt::ControlModifier);

        QCOMPARE(QApplication::clipboard()->text(), QString("Anna\nCara\nDora"));
    }

    void addingShowsABriefSignNamingTheName_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("sign");
        QTest::newRow("new") << QByteArray() << "Added \"Aaron [2]\" to Favourites";
        // The sign uses the spelling of the name being added, "Aaron [2]", not the "aaron [2]" in
        // the file.
        QTest::newRow("already there") << QByteArray("aaron [2]\n") << "\"Aaron [2]\" already in Favourites";
    }

    void addingShowsABriefSignNamingTheName()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, sign);
        // The "new" row writes no file at all, so it also covers a start without one.
        if (!before.isEmpty())
            WriteBytes(FavouritesFile(), before);
        const auto started = test::StartMainWindow();
        QListView* names = ListWithNameSelected(*started->window, dictionary_page_names::kList, 2);
        names->setFocus();

        QTest::keyClick(names, Qt::Key_D, Qt::ControlModifier);

        QTRY_COMPARE(QToolTip::text(), sign);
        QVERIFY(started->fakes.messageBoxes.shown.empty());
        // The sign must go away by itself; nothing is clicked or pressed to dismiss it within the
        // five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
    }

    // The Menu key opens the menu with its first command active: one Enter
    // adds the name.
    void menuKeyMenuActsOnOneEnter()
    {
        const auto started = test::StartMainWindow();
        QListView* names = ListWithNameSelected(*started->window, generator_page_names::kGeneratedList, 2);
        const QString name = names->currentIndex().data().toString();
        names->setFocus();
        QString active;
        QTimer::singleShot(0, names, [&active] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Read before Enter is pressed, which closes the menu. Unlike ChooseFromContextMenu,
            // nothing is made active here: the menu has to have done that itself, and "(none)"
            // would show that it had not.
            active = menu->activeAction() ? menu->activeAction()->text() : QString("(none)");
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // The reason Keyboard is what sets this apart from a right click. The event goes to the
        // list itself, at a point given in the list's coordinates.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), names->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(names, &event);

        QCOMPARE(active, QString("Add to Favourites"));
        QCOMPARE(started->state.favourites.names(), QStringList{name});
    }

    // The real dialog: under the text filter a bare name gets ".txt"; under
    // "All files" it stays as typed. The dialog has the window's font.
    void saveAsAddsTxtUnderTheTextFilter_data()
    {
        QTest::addColumn<bool>("allFiles");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("text files, no extension") << false << "names"
                                                  << "names.txt";
        // An extension typed by the user is kept: "names.lst" does not become "names.lst.txt".
        QTest::newRow("text files, own extension") << false << "names.lst"
                                                   << "names.lst";
        QTest::newRow("all files, no extension") << true << "names"
                                                 << "names";
    }

    void saveAsAddsTxtUnderTheTextFilter()
    {
        QFETCH(bool, allFiles);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        const auto started = test::StartMainWindow();
        test::SaveAsAnswer answer{typed, allFiles, {}};
        // Arranged before the dialog is asked for, as the next call returns only once the dialog
        // has been answered. `answer` has to live until then, because the dialog's font is put
        // into it for the check below.
        test::AnswerNextSaveAs(this, answer);

        // The suggested path gives the folder; the typed name replaces "Favourites.txt" within it.
        const QString path = ui::AskTextFileSavePath(started->window.get(), dataHome_->filePath("Favourites.txt"));

        QCOMPARE(path, dataHome_->filePath(saved));
        QCOMPARE(answer.dialogFont, started->window->font());
    }

    void saveAsIntoAFolderThatCannotBeShowsTheError()
    {
        const auto started = test::StartMainWindow();
        // A regular file stands where the path needs a folder, so creating plain/copy.txt fails
        // with "Not a directory" even for root.
        WriteBytes(dataHome_->filePath("plain"), "x");
        const QString copy = dataHome_->filePath("plain/copy.txt");
        started->fakes.dialogs.savePath = copy;
        ShowFavouritesPage(started->window.get());
        Child<QPushButton>(started->window.get(), favourites_page_names::kSaveAsButton)->click();
        QCOMPARE(started->fakes.messageBoxes.TextsOf(test::FakeMessageBoxes::Kind::Error),
                 QStringList{QString("Cannot create file \"%1\". Not a directory").arg(copy)});
    }

    void twoWindowsShowTheSameList()
    {
        const auto started = test::StartMainWindow();
        ui::MainWindow* first = started->window.get();
        first->openAnotherWindow();
        // The new window is found as a child of the first one.
        auto* second = first->findChild<ui::MainWindow*>();
        QVERIFY(second);
        QListView* secondList = ShowFavouritesPage(second);
        QListView* firstList = ShowFavouritesPage(first);
        // Back to the Dictionary page, since ListWithNameSelected searches there without changing
        // the page. The first window's favourites list is hidden from here on but must still
        // follow the changes.
        Child<QToolButton>(first, main_window_names::kDictionaryButton)->click();

        QListView* names = ListWithNameSelected(*first, dictionary_page_names::kList, 2);
        names->setFocus();
        QTest::keyClick(names, Qt::Key_D, Qt::ControlModifier);
        // The name was added in the first window and appears in the second without its page being
        // opened again. The removal then goes the other way.
        QCOMPARE(TextsOf(*secondList), QStringList{"Aaron [2]"});

        SelectRows(secondList, {0});
        Child<QPushButton>(second, favourites_page_names::kRemoveButton)->click();
        QCOMPARE(TextsOf(*firstList), QStringList());
        QCOMPARE(ReadBytes(FavouritesFile()), QByteArray());
    }

    void pageShowsWhatAnotherProgramWrote()
    {
        const auto started = test::StartMainWindow();
        QListView* favourites = ShowFavouritesPage(started->window.get());
        QCOMPARE(TextsOf(*favourites), QStringList());
        // Written behind the running program's back. The page notices when it is shown again,
        // hence the step to the Dictionary page and back.
        WriteBytes(FavouritesFile(), "Kalani\n");
        Child<QToolButton>(started->window.get(), main_window_names::kDictionaryButton)->click();
        ShowFavouritesPage(started->window.get());
        QCOMPARE(TextsOf(*favourites), QStringList{"Kalani"});
    }

    void failingFileShowsTheErrorAndKeepsTheList_data()
    {
        QTest::addColumn<bool>("folderIsAFile");
        QTest::addColumn<QString>("error");
        // %1 stays open here and is filled in the test, because the folder does not exist yet when
        // the rows are made.
        QTest::newRow("file too large to write") << false << "Cannot write file \"%1\". File too large";
        QTest::newRow("folder replaced by a regular file") << true << "Cannot open file \"%1\". Not a directory";
    }

    void failingFileShowsTheErrorAndKeepsTheList()
    {
        QFETCH(bool, folderIsAFile);
        QFETCH(QString, error);
        const auto started = test::StartMainWindow();
        QListView* names = ListWithNameSelected(*started->window, dictionary_page_names::kList, 2);
        names->setFocus();
        if (folderIsAFile) {
            // Puts a regular file where the program's folder belongs. This works only while that
            // folder does not exist; otherwise WriteBytes would stop the run.
            WriteBytes(dataHome_->filePath("Korvel/Tamsel"), "not a folder");
            QTest::keyClick(names, Qt::Key_D, Qt::ControlModifier);
        } else {
            // The empty file is made before the limit is lowered, so the folder and the file are
            // there and only the write itself can fail.
            WriteBytes(FavouritesFile(), "");
            // Four bytes are too few for "Aaron [2]" and its line end, which take ten. The limit
            // covers the whole process, so the block ends right after the key press and lifts it
            // before the checks.
            const TinyFileSizeLimit limit;
            QTest::keyClick(names, Qt::Key_D, Qt::ControlModifier);
        }

        QCOMPARE(started->fakes.messageBoxes.TextsOf(test::FakeMessageBoxes::Kind::Error),
                 QStringList{error.arg(FavouritesFile())});
        // The name stays in the list though it could not be saved, and opening the page afterwards
        // does not drop it in favour of what the file holds.
        QCOMPARE(started->state.favourites.names(), QStringList{"Aaron [2]"});
        QCOMPARE(TextsOf(*ShowFavouritesPage(started->window.get())), QStringList{"Aaron [2]"});
    }
};

// Runs the private slots in a QApplication, with the rows of each _data function fed to the test
// of the same name. The moc file comes last because it needs the whole class above it.
QTEST_MAIN(FavouritesTest)
#include "favourites_test.moc"
