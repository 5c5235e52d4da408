// Stars and two people's lists in the window, driven by the keyboard as a
// user would: keys 0 to 5 rate the selected names, Sort by Stars puts the
// most liked first, Compare with... lays another list beside the user's and
// Ctrl+D takes a name of theirs. Each test has a data folder of its own.
#include "fake_desktop.h"
#include "find_child.h"
#include "item_view_rows.h"
#include "started_window.h"
#include "test_files.h"

#include "ui/dialogs/compare_dialog_names.h"
#include "ui/main_window.h"
#include "ui/main_window_names.h"
#include "ui/pages/favourites_page_names.h"
#include "ui/program_state.h"
#include "ui/widgets/star_rating_delegate.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace main_window_names = tamsel::ui::main_window_names;
namespace favourites_page_names = tamsel::ui::favourites_page_names;
namespace compare_dialog_names = tamsel::ui::compare_dialog_names;

using namespace tamsel;
using test::Child;
using test::ReadBytes;
using test::TextsOf;

namespace {

// Starts the main window, usually on a favourites file the test has written, drives it with keys
// and clicks, and checks the bytes written back as well as what the lists show. init() points
// XDG_DATA_HOME at a fresh folder, and a test writes its file there before StartMainWindow so that
// the window begins with it. FocusFavourites then leads to the page, and CompareByKeyboard waits
// for the dialog of the comparing test. In the file a name has its own line and its stars follow
// as a line of that many tabs; a name without stars has no such line.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!test::WriteBytes(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
}

// Each row of a grid as "name mine theirs", the stars fields as the grid
// holds them.
QStringList RowsOf(const QTableView& grid)
{
    QStringList rows;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        QStringList fields;
        // Just the first three columns are read. An empty field still gets its space, so Bea, whom
        // the other list lacks, reads "Bea 0 " and Eve, whom the user lacks, reads "Eve  0" with
        // two spaces.
        for (int column = 0; column < 3; ++column)
            fields << grid.model()->index(row, column).data().toString();
        rows << fields.join(' ');
    }
    return rows;
}

} // namespace

// Qt Test runs all the functions on one object, so whatever belongs to a single test is made in
// init() and released in cleanup().
class FavouriteStarsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dataHome_;
    QByteArray previousDataHome_;

    // Follows the program's own path below XDG_DATA_HOME; if that changes, this must change with
    // it or the tests write a file the window does not read.
    QString FavouritesFile() const { return dataHome_->filePath("Korvel/Tamsel/Favourites.txt"); }

    // The Favourites page shown and its list given the focus by its
    // shortcut, as a user reaches it.
    static QListView* FocusFavourites(QWidget* window)
    {
        // The page must be showing before Alt+F is pressed, because Qt does not fire the shortcut
        // of a hidden widget.
        Child<QToolButton>(window, main_window_names::kFavouritesButton)->click();
        auto* list = Child<QListView>(window, favourites_page_names::kList);
        QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        return list;
    }

    // Presses Alt+W on the page and runs `inDialog` on the dialog it opens,
    // which is closed by Escape afterwards. A button's shortcut animates its
    // click, so the dialog opens a moment later.
    static void CompareByKeyboard(QWidget* window, const std::function<void(QDialog&)>& inDialog)
    {
        bool ran = false;
        // The key press returns before the dialog exists, so a timer looks for it every 20 ms. The
        // lambda holds this function's locals by reference, and the wait at the end keeps them
        // alive.
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, window, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog->objectName() != QLatin1String(compare_dialog_names::kDialog))
                return;
            // Stopped before any waiting: the waits here and in inDialog process events, and a
            // timer still running would start the same steps again on the same dialog.
            watch.stop();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            inDialog(*dialog);
            ran = true;
            // A failed check inside inDialog returns only from inDialog, so the dialog still gets
            // its Escape.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        watch.start();
        QTest::keyClick(window, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY2(ran, "the compared lists did not open");
    }

private slots:
    void init()
    {
        dataHome_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dataHome_->isValid());
        previousDataHome_ = qgetenv("XDG_DATA_HOME");
        // Has to happen before a window is started, since the program finds its data folder
        // through this variable.
        qputenv("XDG_DATA_HOME", dataHome_->path().toLocal8Bit());
    }

    void cleanup()
    {
        qputenv("XDG_DATA_HOME", previousDataHome_);
        dataHome_.reset();
    }

    void keysRateTheSelectedNames_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("withDown"); // after Home, a Down with these; none: no Down
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("digit");
        QTest::addColumn<QByteArray>("written");
        // Home selects Anna, the first in name order though last in the file. Key 3 adds three
        // tabs below her, and the whole file is written again in name order.
        QTest::newRow("first name, 3") << Qt::KeyboardModifiers() << false << 3
                                       << QByteArray("Anna\n\t\t\t\nBea\n\t\nCara\n");
        // Shift+Down extends the selection from Anna to Bea, so one key rates both, and Bea's
        // single tab becomes five.
        QTest::newRow("two names with Shift+Down, 5") << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << 5
                                                      << QByteArray("Anna\n\t\t\t\t\t\nBea\n\t\t\t\t\t\nCara\n");
        // Down without Shift moves on to Bea alone; her one star goes and her line of tabs goes
        // with it.
        QTest::newRow("0 takes the stars away")
            << Qt::KeyboardModifiers() << true << 0 << QByteArray("Anna\nBea\nCara\n");
        // The expected bytes keep the order Cara, Bea, Anna, which shows that the file was not
        // written at all: a write would have sorted it.
        QTest::newRow("6 is no rating") << Qt::KeyboardModifiers() << true << 6 << QByteArray("Cara\nBea\n\t\nAnna\n");
    }

    void keysRateTheSelectedNames()
    {
        QFETCH(Qt::KeyboardModifiers, withDown);
        QFETCH(bool, down);
        QFETCH(int, digit);
        QFETCH(QByteArray, written);
        WriteBytes(FavouritesFile(), "Cara\nBea\n\t\nAnna\n");
        const auto started = test::StartMainWindow();
        QListView* list = FocusFavourites(started->window.get());
        QTest::keyClick(list, Qt::Key_Home);
        if (down)
            QTest::keyClick(list, Qt::Key_Down, withDown);
        QTest::keyClick(list, Qt::Key(Qt::Key_0 + digit));
        QCOMPARE(ReadBytes(FavouritesFile()), written);
        QVERIFY(started->fakes.messageBoxes.shown.empty());
    }

    void clickingAStarRatesAndClickingItAgainClears()
    {
        WriteBytes(FavouritesFile(), "Anna\nBea\n");
        const auto started = test::StartMainWindow();
        QListView* list = FocusFavourites(started->window.get());
        const QRect item = list->visualRect(list->model()->index(1, 0));
        // The stars sit at the right end of the row, so the place is counted back from its right
        // edge. The fourth star then lies three steps of 12 pixels after the first.
        const int firstStar = item.right() - ui::StarRatingDelegate::starsWidth() + 9;
        const QPoint fourthStar(firstStar + 3 * 12, item.center().y());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, fourthStar);
        QCOMPARE(ReadBytes(FavouritesFile()), QByteArray("Anna\nBea\n\t\t\t\t\n"));
        // The model gives the number of stars under this role, here 4 to match the four tabs in
        // the file.
        QCOMPARE(list->model()->index(1, 0).data(Qt::UserRole + 1).toInt(), 4);
        // The same point again: clicking the star that equals the present rating clears it, and
        // the line of tabs disappears.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, fourthStar);
        QCOMPARE(ReadBytes(FavouritesFile()), QByteArray("Anna\nBea\n"));
    }

    void sortByStarsPutsTheMostLikedFirst()
    {
        // Stars are Anna 0, Bea 2, Cara 0, Dora 4 and Eve 2. Sorted by stars, the ties stay in
        // name order: Bea before Eve, Anna before Cara.
        WriteBytes(FavouritesFile(), "Anna\nBea\n\t\t\nCara\nDora\n\t\t\t\t\nEve\n\t\t\n");
        const auto started = test::StartMainWindow();
        QListView* list = FocusFavourites(started->window.get());
        QCOMPARE(TextsOf(*list), (QStringList{"Anna", "Bea", "Cara", "Dora", "Eve"}));
        QTest::keyClick(started->window.get(), Qt::Key_A, Qt::AltModifier);
        // The shortcut animates the button's click, so the new order is waited for and not
        // compared at once.
        QTRY_COMPARE(TextsOf(*list), (QStringList{"Dora", "Bea", "Eve", "Anna", "Cara"}));
        // Rated in this order, a name moves to its place; removal still takes
        // the name selected, not the one at its place in the name order.
        QTest::keyClick(started->window.get(), Qt::Key_F, Qt::AltModifier);
        QVERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Home);
        // End selects Cara, last with no stars; five stars put her above Dora's four, in the first
        // row.
        QTest::keyClick(list, Qt::Key_End);
        QTest::keyClick(list, Qt::Key_5);
        QCOMPARE(TextsOf(*list), (QStringList{"Cara", "Dora", "Bea", "Eve", "Anna"}));
        QTest::keyClick(list, Qt::Key_Home);
        // Row 0 is Cara in this order but Anna in name order, so a row passed on without mapping
        // would remove the wrong name.
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(TextsOf(*list), (QStringList{"Dora", "Bea", "Eve", "Anna"}));
        QTest::keyClick(started->window.get(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(TextsOf(*list), (QStringList{"Anna", "Bea", "Dora", "Eve"}));
    }

    void saveAsWritesTheStarsToo()
    {
        WriteBytes(FavouritesFile(), "Bea\n\t\t\nAnna\n");
        const auto started = test::StartMainWindow();
        started->fakes.dialogs.savePath = dataHome_->filePath("Handed over.txt");
        FocusFavourites(started->window.get());
        QTest::keyClick(started->window.get(), Qt::Key_S, Qt::AltModifier);
        // The copy is in name order, with Bea's two tabs moved along below her name.
        QTRY_COMPARE(ReadBytes(started->fakes.dialogs.savePath), QByteArray("Anna\nBea\n\t\t\n"));
    }

    void comparedListsAndCtrlDTakesANameOfTheirs()
    {
        WriteBytes(FavouritesFile(), "Anna [2]\n\t\t\nBea\nCara\n\t\t\t\t\t\n");
        const QString theirs = dataHome_->filePath("Their list.txt");
        // The other list differs from the program's own files: CRLF line ends, names in small
        // letters, and the single byte EB for the last letter of Zoë, which is not valid UTF-8.
        const QByteArray theirBytes("cara\r\n\t\r\nanna\r\n\t\t\t\t\r\nEve\r\nZo\xEB\r\n\t\t\r\n");
        WriteBytes(theirs, theirBytes);
        const auto started = test::StartMainWindow();
        started->fakes.dialogs.openPath = theirs;
        FocusFavourites(started->window.get());
        CompareByKeyboard(started->window.get(), [](QDialog& dialog) {
            auto* both = Child<QTableView>(&dialog, compare_dialog_names::kBoth);
            auto* mine = Child<QTableView>(&dialog, compare_dialog_names::kOnlyMine);
            auto* others = Child<QTableView>(&dialog, compare_dialog_names::kOnlyTheirs);
            // "Anna [2]" pairs with "anna" and "Cara" with "cara": neither letter case nor the
            // number in brackets keeps a pair apart. The user's spelling is shown, then the user's
            // stars, then theirs.
            QCOMPARE(RowsOf(*both), (QStringList{"Anna [2] 2 4", "Cara 5 1"}));
            QCOMPARE(RowsOf(*mine), QStringList{"Bea 0 "});
            QCOMPARE(RowsOf(*others), (QStringList{QString::fromUtf8("Zo\xC3\xAB  2"), "Eve  0"}));
            QTRY_VERIFY(both->hasFocus());
            // Tab goes from the shared names to the user's own and then to theirs, where Ctrl+D
            // acts.
            QTest::keyClick(both, Qt::Key_Tab);
            QTest::keyClick(mine, Qt::Key_Tab);
            QTRY_VERIFY(others->hasFocus());
            QTest::keyClick(others, Qt::Key_D, Qt::ControlModifier);
            // Zoë moves to the shared names with 0 stars for the user and 2 for the others: taking
            // a name does not take its rating.
            QCOMPARE(RowsOf(*both), (QStringList{"Anna [2] 2 4", "Cara 5 1", QString::fromUtf8("Zo\xC3\xAB 0 2")}));
            QCOMPARE(RowsOf(*others), QStringList{"Eve  0"});
            QTest::keyClick(others, Qt::Key_D, Qt::ControlModifier);
            QCOMPARE(RowsOf(*others), QStringList{});
        });
        // Both taken names are in the file without tabs, and Zoë is now written in UTF-8 as C3 AB.
        // Their file must keep its bytes.
        QCOMPARE(ReadBytes(FavouritesFile()), QByteArray("Anna [2]\n\t\t\nBea\nCara\n\t\t\t\t\t\nEve\nZo\xC3\xAB\n"));
        QCOMPARE(ReadBytes(theirs), theirBytes);
        QVERIFY(started->fakes.messageBoxes.shown.empty());
    }

    void aListThatCannotBeReadShowsTheErrorAndChangesNothing()
    {
        WriteBytes(FavouritesFile(), "Anna\n");
        // A folder with a file's name makes the reading fail whoever runs the test.
        const QString folder = dataHome_->filePath("Folder.txt");
        QDir().mkpath(folder);
        const auto started = test::StartMainWindow();
        started->fakes.dialogs.openPath = folder;
        FocusFavourites(started->window.get());
        QTest::keyClick(started->window.get(), Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(started->fakes.messageBoxes.TextsOf(test::FakeMessageBoxes::Kind::Error),
                     QStringList{"Cannot open file \"" + folder + "\". It is not an ordinary file."});
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(ReadBytes(FavouritesFile()), QByteArray("Anna\n"));
    }

    void cancellingTheFileDialogOpensNothing()
    {
        const auto started = test::StartMainWindow();
        FocusFavourites(started->window.get());
        QTest::keyClick(started->window.get(), Qt::Key_W, Qt::AltModifier);
        // Nothing is expected to appear, so there is no condition to wait for; the pause gives the
        // animated click time to act.
        QTest::qWait(300);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(started->fakes.messageBoxes.shown.empty());
    }
};

// Makes the QApplication the widgets need and runs the private slots. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(FavouriteStarsTest)
#include "favourite_stars_test.moc"
