#include "file_traps.h"
#include "matrix_helpers.h"
#include "matrix_test.h"
#include "reachable_copy.h"
#include "window_fixture.h"

#include "core/favourite_names.h"
#include "core/shortlist_comparison.h"
#include "core/shortlist_text.h"
#include "ui/dialogs/compare_dialog_names.h"
#include "ui/main_window_names.h"
#include "ui/pages/favourites_page_names.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

namespace compare_dialog_names = tamsel::ui::compare_dialog_names;
namespace favourites_page_names = tamsel::ui::favourites_page_names;
namespace main_window_names = tamsel::ui::main_window_names;

using namespace tamsel::matrix;

namespace {

// Anna with two stars, Bea with none.
const QByteArray kMyFavourites = "Anna\n\t\t\nBea\n";
// One byte past the largest list that is compared; sparse, it takes no disk space.
constexpr qint64 kPastTheLimit = qint64(tamsel::kMaxShortlistFileBytes) + 1;
// Set by a run as root for its child run as nobody, who may not reach the build tree.
constexpr char kReachableLookup[] = "TAMSEL_MATRIX_REACHABLE_LOOKUP";

QByteArray NoiseBytes()
{
    QRandomGenerator random(3030);
    QByteArray bytes(4096, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(random.bounded(256));
    bytes[7] = '\0';
    return bytes;
}

// The file the row compares with, made as the row says.
QString PrepareTheirs(Case id, const QString& data, const QString& mine)
{
    const QString theirs = data + "/Theirs.txt";
    bool made = true;
    switch (id) {
    case Case::ComparedFileMissing:
        break;
    case Case::ComparedFileIsAFolder:
        made = QDir().mkdir(theirs);
        break;
    case Case::ComparedFileIsAPipe:
        made = MakePipe(theirs);
        break;
    case Case::ComparedFileWithoutReadPermission:
        made = WriteBytes(theirs, "Anna\r\n") && QFile::setPermissions(theirs, QFile::Permissions());
        break;
    case Case::ComparedFileHuge:
        made = WriteBytes(theirs, "Anna\r\n") && QFile::resize(theirs, kPastTheLimit);
        break;
    case Case::ComparedFileOfNoise:
        made = WriteBytes(theirs, NoiseBytes());
        break;
    case Case::ComparedFileIsOwnFavourites:
        return mine;
    default:
        break;
    }
    if (!made)
        qFatal("cannot prepare %s", qPrintable(theirs));
    return theirs;
}

// What a file or folder is, as far as it can be seen without waiting on it:
// its kind, size and permissions, and a digest of its bytes when it is a
// readable ordinary file.
QString AsItIs(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return "missing";
    if (info.isDir())
        return "folder";
    if (!info.isFile())
        return "not ordinary";
    QString seen = QString("file %1 %2").arg(info.size()).arg(static_cast<int>(info.permissions()));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        seen += ' ' + QString::fromLatin1(hash.result().toHex());
    }
    return seen;
}

QStringList ListedOnThePage(const WindowFixture& started)
{
    const auto* list = Child<QListView>(started.window.get(), favourites_page_names::kList);
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names << list->model()->index(row, 0).data().toString();
    return names;
}

// How many names each of the three lists holds: in both, only mine, only theirs.
using Sizes = QList<int>;

// Clicks Compare with... and closes the compared lists, should they open;
// what they held then, or nothing when they did not open.
std::optional<Sizes> CompareInTheWindow(const WindowFixture& started)
{
    std::optional<Sizes> shown;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != QLatin1String(compare_dialog_names::kDialog))
            return;
        watch.stop();
        Sizes sizes;
        for (const char* grid :
             {compare_dialog_names::kBoth, compare_dialog_names::kOnlyMine, compare_dialog_names::kOnlyTheirs})
            sizes << Child<QTableView>(dialog, grid)->model()->rowCount();
        shown = sizes;
        dialog->reject();
    });
    watch.start();
    QTest::mouseClick(Child<QPushButton>(started.window.get(), favourites_page_names::kCompareButton), Qt::LeftButton);
    return shown;
}

struct LookupRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QString err;
};

LookupRun CompareOnTheCommandLine(const QString& theirs)
{
    QProcess lookup;
    lookup.start(qEnvironmentVariable(kReachableLookup, TAMSEL_LOOKUP), {"favourites", "compare", theirs});
    LookupRun run;
    run.finished = lookup.waitForFinished(60'000); // a guard only
    if (!run.finished) {
        lookup.kill();
        lookup.waitForFinished();
    }
    run.exitCode = lookup.exitCode();
    run.out = lookup.readAllStandardOutput();
    run.err = QString::fromUtf8(lookup.readAllStandardError());
    return run;
}

// The lines of each part that tamsel-lookup printed.
Sizes PrintedSizes(const QByteArray& out)
{
    Sizes sizes{0, 0, 0};
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("both\t"))
            ++sizes[0];
        else if (line.startsWith("mine\t"))
            ++sizes[1];
        else if (line.startsWith("theirs\t"))
            ++sizes[2];
    }
    return sizes;
}

// The three lists of a row whose file is read: Anna and Bea, then theirs.
Sizes ExpectedSizes(Case id)
{
    if (id == Case::ComparedFileIsOwnFavourites)
        return {2, 0, 0};
    const auto mine = tamsel::FavouriteNames::FromBytes(std::string_view(kMyFavourites.constData()));
    const QByteArray noise = NoiseBytes();
    const auto theirs = tamsel::FavouriteNames::FromBytes(
        tamsel::ShortlistTextToUtf8(std::string_view(noise.constData(), static_cast<std::size_t>(noise.size()))));
    const tamsel::ShortlistComparison compared = tamsel::CompareShortlists(mine, theirs);
    return {static_cast<int>(compared.Both.size()), static_cast<int>(compared.OnlyMine.size()),
            static_cast<int>(compared.OnlyTheirs.size())};
}

} // namespace

void BadInputMatrixTest::comparedFiles_data()
{
    AddRowsOf(Group::ComparedFiles);
}

// Each row compares in the window and with tamsel-lookup favourites compare:
// the same message in both, and neither list nor file changed.
void BadInputMatrixTest::comparedFiles()
{
    QFETCH(Case, id);
    const BadInput& row = RowOf(id);
    if (id == Case::ComparedFileWithoutReadPermission && tamsel::test::RunsAsRoot()) {
        qputenv(kReachableLookup, QByteArray::fromStdString(tamsel::test::ReachableCopyOf(TAMSEL_LOOKUP)));
        const auto forget = qScopeGuard([] { qunsetenv(kReachableLookup); });
        TAMSEL_RUN_AS_NOBODY_WHEN_ROOT();
    }
    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", previousDataHome); });
    const QString mine = dataHome.filePath("Korvel/Tamsel/Favourites.txt");
    QVERIFY(QDir().mkpath(QFileInfo(mine).path()));
    QVERIFY(WriteBytes(mine, kMyFavourites));
    const QString theirs = PrepareTheirs(id, dataHome.path(), mine);
    const QString theirsBefore = AsItIs(theirs);
    const bool isAPipe = id == Case::ComparedFileIsAPipe;
    std::optional<PipeWatch> pipeWatch;
    if (isAPipe)
        pipeWatch.emplace(theirs);

    tamsel::test::FakeDesktop fakes;
    WindowFixture started(fakes.desktop);
    started.ClickSidebar(main_window_names::kFavouritesButton);
    const QStringList listedBefore = ListedOnThePage(started);
    QCOMPARE(listedBefore, (QStringList{"Anna", "Bea"}));
    fakes.dialogs.openPath = theirs;
    const std::optional<Sizes> shown = CompareInTheWindow(started);
    const LookupRun run = CompareOnTheCommandLine(theirs);

    const Placeholders placeholders{{"<data>", dataHome.path()}};
    QCOMPARE(BoxesShown(fakes.messageBoxes), BoxesExpected(row, placeholders));
    QVERIFY2(run.finished, "tamsel-lookup did not end");
    if (row.shown == Shown::Error) {
        QCOMPARE(shown, std::nullopt);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, "tamsel-lookup: " + Filled(row.message, placeholders) + '\n');
    } else {
        QCOMPARE(shown, std::optional<Sizes>(ExpectedSizes(id)));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(PrintedSizes(run.out), ExpectedSizes(id));
        if (id == Case::ComparedFileIsOwnFavourites)
            QCOMPARE(run.out, QByteArray("both\tAnna\t2\t2\nboth\tBea\t0\t0\n"));
        else
            QVERIFY(ExpectedSizes(id)[2] > 0 && run.out.startsWith("mine\tAnna\t2\t\nmine\tBea\t0\t\ntheirs\t"));
    }
    if (isAPipe)
        QVERIFY2(!pipeWatch->Caught(), "the program waited on the pipe");
    QCOMPARE(ListedOnThePage(started), listedBefore);
    QCOMPARE(ReadBytes(mine), kMyFavourites);
    QCOMPARE(AsItIs(theirs), theirsBefore);
}
