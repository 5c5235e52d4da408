/*
 * Starts the window with its favourites file, folder or home in an awkward state, then checks the
 * list shown, the bytes left on disk and the message boxes. One test body serves all rows: it
 * points the environment at a temporary folder, prepares the file, opens the favourites page and
 * lets VerifyAfterOpening pick the checks by row. Environment and file must be ready before the
 * window is built. XDG_DATA_HOME and HOME belong to the whole process, so a scope guard puts them
 * back.
 */
#include "file_traps.h"
#include "matrix_helpers.h"
#include "matrix_test.h"
#include "window_fixture.h"

#include "core/favourite_names.h"
#include "core/file_lock.h"
#include "ui/main_window_names.h"
#include "ui/pages/favourites_page_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace favourites_page_names = tamsel::ui::favourites_page_names;
namespace main_window_names = tamsel::ui::main_window_names;

using namespace tamsel::matrix;

namespace {

// The seed is fixed, so the bytes written before the window opens can be made again later to work
// out what it should list.
QByteArray NoiseBytes()
{
    QRandomGenerator random(1414);
    QByteArray bytes(4096, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(random.bounded(256));
    return bytes;
}

// The bytes the favourites list makes of `bytes`, one name after the other.
QByteArray ListedBytes(const QByteArray& bytes, int skipFirst = 0)
{
    // The expected bytes come from the core parser. skipFirst must not exceed the number of names,
    // as subspan requires; 1 gives the list as it stands once its first name is removed.
    const auto favourites =
        tamsel::FavouriteNames::FromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QByteArray listed;
    for (const std::string& name : favourites.Names().subspan(static_cast<std::size_t>(skipFirst)))
        listed.append(name.data(), static_cast<qsizetype>(name.size())).append('\n');
    return listed;
}

constexpr int kManyNames = 100'000;
// Used for the window and for the command line alike: 12 names from each, 24 in all.
constexpr int kRunsAtOnce = 12;
const QByteArray kByteOrderMark = "\xEF\xBB\xBF";

// Different names in no order, as gathered over years.
QByteArray ShuffledNames()
{
    QStringList names;
    for (int i = 0; i < kManyNames; ++i)
        names << QString("Name %1").arg(i);
    // A fixed seed gives the same order in each run, so a failure can be repeated.
    QRandomGenerator random(17);
    std::shuffle(names.begin(), names.end(), random);
    return names.join('\n').toUtf8() + '\n';
}

// 349,500 lines of 12 bytes are 4,194,000 bytes; with the 304 that are left, the limit is
// 4,194,304.
constexpr int kNamesNearTheLimit = 349'500;

// 12 bytes a line, in the name order: 304 bytes short of the read limit.
QByteArray NamesNearTheReadLimit()
{
    QByteArray bytes;
    // For 7 this gives N0000000007 and a line break: 1 + 10 + 1 = 12 bytes. The zeros make text
    // order and number order the same, so the first line of the file is also row 0 of the list.
    for (int i = 0; i < kNamesNearTheLimit; ++i)
        bytes += QByteArray::number(i).rightJustified(10, '0').prepend('N').append('\n');
    return bytes;
}

// Puts what the row needs where the favourites file belongs.
bool HasNoHome(Case id)
{
    return id == Case::FavouritesHomeUnset || id == Case::FavouritesHomeEmpty;
}

// The file is made per row, with noise for rows that have no case of their own. `elsewhere` is the
// target in the two link rows. A failure ends the run, since the later checks would otherwise
// judge a state that was not set up.
void PrepareFavouritesFile(Case id, const QString& file, const QString& elsewhere)
{
    // The rows without a home later require the data folder to be empty, so not even the parent
    // folders may be made here.
    if (id == Case::FavouritesHomeMissing || HasNoHome(id))
        return;
    QDir().mkpath(QFileInfo(file).path());
    bool made = false;
    switch (id) {
    case Case::FavouritesFileIsALinkInASharedFolder:
        // With the sticky bit, as on /tmp, others may add entries but not remove or rename those
        // of someone else. The target lies outside this folder.
        made = ::chmod(QFile::encodeName(QFileInfo(file).path()).constData(), 01777) == 0 &&
               WriteBytes(elsewhere, "Bea\nAnna\n") && QFile::link(elsewhere, file);
        break;
    case Case::FavouritesFileWithByteOrderMark:
    case Case::FavouritesFileLocked:
    case Case::FavouritesChangedByManyAtOnce:
        // The mark, the CRLF endings and the wrong order all differ from what a save writes, so a
        // rewritten file can be told from an untouched one.
        made = WriteBytes(file, kByteOrderMark + "Bea\r\nAnna\r\n");
        break;
    case Case::FavouritesFileWithoutWritePermission:
        // The folder stays writable, so a save that renames a new file over this one would succeed
        // in spite of these permissions. The row expects the old bytes to stay.
        made = WriteBytes(file, "Bea\nAnna\n") && QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadOther);
        break;
    case Case::FavouritesFileOfManyNames:
        made = WriteBytes(file, ShuffledNames());
        break;
    case Case::FavouritesFileNearTheReadLimit:
        made = WriteBytes(file, NamesNearTheReadLimit());
        break;
    case Case::FavouritesFolderWritableByOthers:
        made = WriteBytes(file, "Bea\nAnna\n") &&
               ::chmod(QFile::encodeName(QFileInfo(file).path()).constData(), 0777) == 0;
        break;
    case Case::FavouritesFileIsAFolder:
        made = QDir().mkdir(file);
        break;
    case Case::FavouritesFileIsAPipe:
        // Opening a pipe to read waits for a writer, and here none comes: a program that simply
        // opened it would hang.
        made = ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
        break;
    case Case::FavouritesFileIsALink:
        made = WriteBytes(elsewhere, "Bea\nAnna\n") && QFile::link(elsewhere, file);
        break;
    default:
        made = WriteBytes(file, NoiseBytes());
        break;
    }
    if (!made)
        qFatal("cannot prepare %s", qPrintable(file));
}

QStringList Listed(const QListView& list)
{
    QStringList names;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        names << list.model()->index(row, 0).data().toString();
    return names;
}

QStringList ListedOnThePage(const WindowFixture& started)
{
    return Listed(*Child<QListView>(started.window.get(), favourites_page_names::kList));
}

// In the user's own folder the link is the user's: the list it points to
// takes the change.
void VerifyLinkFollowed(WindowFixture& started, const QString& file, const QString& elsewhere)
{
    QCOMPARE(ListedOnThePage(started), (QStringList{"Anna", "Bea"}));
    QVERIFY(!started.state.favourites.add({"Cara"}));
    // A save that renamed a new file over the path would leave an ordinary file here and the old
    // list at the target.
    QVERIFY(QFileInfo(file).isSymLink());
    QCOMPARE(ReadBytes(file), QByteArray("Anna\nBea\nCara\n"));
    QCOMPARE(ReadBytes(elsewhere), QByteArray("Anna\nBea\nCara\n"));
}

// Where others may add, remove or replace entries, the list is neither read
// nor written: it could have been planted there.
void VerifyFolderRefused(Case id, WindowFixture& started, const QString& file, const QString& elsewhere)
{
    const QByteArray before = ReadBytes(file);
    QCOMPARE(ListedOnThePage(started), QStringList());
    const std::optional<QString> refusal = started.state.favourites.add({"Cara"});
    QVERIFY(refusal && refusal->startsWith("Cannot use folder"));
    QCOMPARE(ReadBytes(file), before);
    // The link must still be a link, and the ordinary file of the other row must not have become
    // one.
    QCOMPARE(QFileInfo(file).isSymLink(), id == Case::FavouritesFileIsALinkInASharedFolder);
    if (id == Case::FavouritesFileIsALinkInASharedFolder)
        QCOMPARE(ReadBytes(elsewhere), QByteArray("Bea\nAnna\n"));
}

// Runs `tamsel-lookup favourites add <name>` for each name at once, and waits.
bool AddAtOnceFromTheCommandLine(const QStringList& names)
{
    // A QProcess can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const QString& name : names) {
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->start(TAMSEL_LOOKUP, {"favourites", "add", name});
    }
    bool allDone = true;
    // The wait stands before allDone in the condition, so a failed run does not cut short the
    // waiting for the others. A QProcess destroyed while still running would kill its program.
    for (const auto& run : runs)
        allDone = run->waitForFinished(60'000) && run->exitCode() == 0 && allDone;
    return allDone;
}

// The window adds names while as many tamsel-lookup runs add theirs.
void VerifyNothingLost(WindowFixture& started, const QString& file)
{
    QStringList fromTheWindow;
    QStringList fromTheCommandLine;
    for (int i = 0; i < kRunsAtOnce; ++i) {
        fromTheWindow << QString("Window %1").arg(i);
        fromTheCommandLine << QString("Script %1").arg(i);
    }
    bool scriptDone = false;
    std::thread script([&] { scriptDone = AddAtOnceFromTheCommandLine(fromTheCommandLine); });
    for (const QString& name : fromTheWindow)
        started.window->addFavourites({name});
    // Joining comes before the first check: a failed check returns, and destroying a thread that
    // is not joined ends the process. It also makes scriptDone ready to read.
    script.join();
    QVERIFY2(scriptDone, "a tamsel-lookup run failed");
    // The command line may have added names since the window last read the file.
    QCOMPARE(started.state.favourites.reload(), std::nullopt);
    // Anna and Bea, then 12 names from each side: 26.
    QCOMPARE(ListedOnThePage(started).size(), 2 + 2 * kRunsAtOnce);
    QCOMPARE(QString::fromUtf8(ReadBytes(file)).count('\n'), 2 + 2 * kRunsAtOnce);
}

// Another program holds the lock for longer than a change waits.
void VerifyLockedFileUnchanged(WindowFixture& started, const QString& file)
{
    const QByteArray before = ReadBytes(file);
    tamsel::FileLock held;
    // The lock is a hidden file beside the list, and has to be the one the program itself takes.
    const std::string lockFile =
        QFile::encodeName(QFileInfo(file).dir().filePath(".Favourites.txt.lock")).toStdString();
    QCOMPARE(held.Acquire(lockFile, std::chrono::milliseconds(0)).State, tamsel::FileLock::Outcome::Held);
    started.window->addFavourites({"Cara"});
    // The window keeps the new name although it could not be saved.
    QCOMPARE(ListedOnThePage(started), (QStringList{"Anna", "Bea", "Cara"}));
    QCOMPARE(ReadBytes(file), before);
}

// The refused change leaves list and file as they were, and the list can
// still be shrunk.
void VerifyRefusedPastTheLimit(WindowFixture& started, const QString& file)
{
    const QByteArray before = ReadBytes(file);
    // Each name takes 256 bytes with its line break. One would still fit into the 304 bytes left;
    // the two together, 512, do not, and neither may be added.
    started.window->addFavourites({QString(255, 'x'), QString(255, 'y')});
    QCOMPARE(ListedOnThePage(started).size(), kNamesNearTheLimit);
    QCOMPARE(ReadBytes(file), before);
    QCOMPARE(started.state.favourites.removeAt({0}), std::nullopt);
    // Row 0 was the first line, so the file loses exactly its first 12 bytes.
    QCOMPARE(ReadBytes(file), before.mid(12));
}

void VerifyNoiseListed(const WindowFixture& started, const QString& file)
{
    auto* list = Child<QListView>(started.window.get(), favourites_page_names::kList);
    const QByteArray noise = NoiseBytes();
    QCOMPARE(list->model()->rowCount(), static_cast<int>(ListedBytes(noise).count('\n')));
    // Without a row there would be nothing to select and remove below.
    QVERIFY(list->model()->rowCount() > 0);
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::mouseClick(Child<QPushButton>(started.window.get(), favourites_page_names::kRemoveButton), Qt::LeftButton);
    // Removing a name writes the whole list anew in its parsed form, so the file is compared with
    // that and not with the raw noise.
    QCOMPARE(ReadBytes(file), ListedBytes(noise, 1));
}

// Where the row's program looks for the user's folders: a data folder of
// its own, or a home that does not exist.
QByteArray PointAtTheRowsFolders(Case id, const QTemporaryDir& dataHome)
{
    // With XDG_DATA_HOME gone, the data folder is derived from HOME, which these rows take away
    // too. Each path returns the HOME found on entry, for the caller to put back.
    if (HasNoHome(id)) {
        qunsetenv("XDG_DATA_HOME");
        const QByteArray previousHome = qgetenv("HOME");
        if (id == Case::FavouritesHomeUnset)
            qunsetenv("HOME");
        else
            qputenv("HOME", "");
        return previousHome;
    }
    if (id != Case::FavouritesHomeMissing) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        return qgetenv("HOME");
    }
    qunsetenv("XDG_DATA_HOME");
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dataHome.filePath("nonexistent/x")));
    return previousHome;
}

void VerifyAfterOpening(Case id, WindowFixture& started, const QString& file, const QString& elsewhere,
                        const QTemporaryDir& dataHome)
{
    switch (id) {
    case Case::FavouritesFileIsAFolder:
    case Case::FavouritesFileIsAPipe:
        QCOMPARE(ListedOnThePage(started).size(), 0);
        QVERIFY(QFileInfo(file).isDir() == (id == Case::FavouritesFileIsAFolder));
        break;
    case Case::FavouritesFileIsALink:
        VerifyLinkFollowed(started, file, elsewhere);
        break;
    case Case::FavouritesFileIsALinkInASharedFolder:
    case Case::FavouritesFolderWritableByOthers:
        VerifyFolderRefused(id, started, file, elsewhere);
        break;
    case Case::FavouritesHomeUnset:
    case Case::FavouritesHomeEmpty:
        started.window->addFavourites({"Cara"});
        QCOMPARE(ListedOnThePage(started), QStringList{"Cara"});
        // An empty home put before /.local/share would give a path at the root, and an empty data
        // folder one relative to the working folder. Neither may appear.
        QVERIFY(!QFileInfo::exists("/.local/share/Korvel") && !QFileInfo::exists("Korvel"));
        QVERIFY(QDir(dataHome.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        break;
    case Case::FavouritesFileWithByteOrderMark:
        QCOMPARE(ListedOnThePage(started), (QStringList{"Anna", "Bea"}));
        started.window->addFavourites({"Cara"});
        QCOMPARE(ReadBytes(file), QByteArray("Anna\nBea\nCara\n"));
        break;
    case Case::FavouritesFileWithoutWritePermission:
        started.window->addFavourites({"Cara"});
        QCOMPARE(ListedOnThePage(started), (QStringList{"Anna", "Bea", "Cara"}));
        QCOMPARE(ReadBytes(file), QByteArray("Bea\nAnna\n"));
        break;
    case Case::FavouritesFileLocked:
        VerifyLockedFileUnchanged(started, file);
        break;
    case Case::FavouritesChangedByManyAtOnce:
        VerifyNothingLost(started, file);
        break;
    case Case::FavouritesFileOfManyNames: {
        const QStringList listed = ListedOnThePage(started);
        QCOMPARE(listed.size(), kManyNames);
        // In plain character order Name 10 would come third; the list has to order the numbers by
        // value.
        QCOMPARE(listed.mid(0, 3), (QStringList{"Name 0", "Name 1", "Name 2"}));
        QCOMPARE(listed.back(), QString("Name %1").arg(kManyNames - 1));
        break;
    }
    case Case::FavouritesFileNearTheReadLimit:
        VerifyRefusedPastTheLimit(started, file);
        break;
    case Case::FavouritesHomeMissing:
        started.window->addFavourites({"Cara"});
        QCOMPARE(ListedOnThePage(started), QStringList{"Cara"});
        // The missing home must not be created just to save a name.
        QVERIFY(!QFileInfo::exists(dataHome.filePath("nonexistent")));
        break;
    default:
        VerifyNoiseListed(started, file);
        break;
    }
}

} // namespace

void BadInputMatrixTest::favouritesFile_data()
{
    AddRowsOf(Group::FavouritesFile);
}

void BadInputMatrixTest::favouritesFile()
{
    QFETCH(Case, id);
    // Without a home, root could write into / what nobody cannot.
    if (id == Case::FavouritesFileWithoutWritePermission || HasNoHome(id))
        TAMSEL_RUN_AS_NOBODY_WHEN_ROOT();
    QTemporaryDir dataHome;
    // Has to be read before PointAtTheRowsFolders changes the variable.
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    const QByteArray previousHome = PointAtTheRowsFolders(id, dataHome);
    // Declared before the window, so it runs after the window is gone: the row's folders stay in
    // force for as long as the window lives.
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", previousDataHome);
        qputenv("HOME", previousHome);
    });
    const QString file = dataHome.filePath("Korvel/Tamsel/Favourites.txt");
    const QString elsewhere = dataHome.filePath("elsewhere.txt");
    PrepareFavouritesFile(id, file, elsewhere);
    tamsel::test::FakeDesktop fakes;
    WindowFixture started(fakes.desktop);

    started.ClickSidebar(main_window_names::kFavouritesButton);
    QCOMPARE(started.PageShown(), QString(favourites_page_names::kPage));
    // A failed check inside returns from its own function, not from this one, so the boxes below
    // are compared all the same.
    VerifyAfterOpening(id, started, file, elsewhere, dataHome);

    // Compared last, so that boxes raised by the changes made in the checks count too. The
    // temporary path differs from run to run, hence the placeholder.
    QCOMPARE(BoxesShown(fakes.messageBoxes), BoxesExpected(RowOf(id), {{"<data>", dataHome.path()}}));
}
