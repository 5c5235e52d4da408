/*
 * Opens a page that fills its grid from a scratch file while the temporary folder or the disk gets
 * in its way. A row's trouble is prepared in a fresh folder, a window starts on a fake desktop
 * that names this folder, and the page is visited. The test then compares the page shown, the
 * message boxes, the grid's row count and whatever was planted. Some rows go on to a second visit
 * in the same window with a good folder. The row for a named but missing folder takes its own
 * path, with the real QtFolders and $TMPDIR.
 */
#include "file_traps.h"
#include "matrix_helpers.h"
#include "matrix_test.h"
#include "platform/qt_folders.h"
#include "platform/scratch_folder.h"
#include "ui/main_window_names.h"
#include "ui/pages/contributor_page_names.h"
#include "ui/pages/more_software_page_names.h"
#include "ui/pages/support_page_names.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace contributor_page_names = tamsel::ui::contributor_page_names;
namespace more_software_page_names = tamsel::ui::more_software_page_names;
namespace main_window_names = tamsel::ui::main_window_names;
namespace support_page_names = tamsel::ui::support_page_names;

using namespace tamsel::matrix;

namespace {

const QByteArray kTargetBytes = "the file a link points to\r\n";

// A page that fills its grid from a scratch file when first shown.
struct ScratchPage {
    const char* Page;
    const char* Grid;
    const char* FileName;
    int Rows; // listed once the file could be written
};

// Both PageOf and Visit ask this, so the names looked up and the buttons clicked agree. A case not
// listed here goes to the more software page.
bool OnContributorPage(Case id)
{
    return id == Case::ContributorTemporaryMissing || id == Case::ContributorTemporaryThroughFile ||
           id == Case::ContributorPipePlanted || id == Case::ScratchFolderIsAPipe || id == Case::ScratchFileOnFullDisk;
}

ScratchPage PageOf(Case id)
{
    if (OnContributorPage(id))
        return {contributor_page_names::kPage, contributor_page_names::kGrid, "Contributor.txt", 4};
    return {more_software_page_names::kPage, more_software_page_names::kGrid, "more.txt", 21};
}

// Rows whose grid stays empty until a later visit with a good folder.
bool VisitsAgain(Case id)
{
    // These rows fail for a reason the test can take away: a bad folder name or the file size
    // limit. Planted links and pipes lie in the parent folder itself, which is the folder the
    // second visit uses, so they would still be in the way.
    return id == Case::ContributorTemporaryMissing || id == Case::ContributorTemporaryThroughFile ||
           id == Case::MoreSoftwareTemporaryMissing || id == Case::MoreSoftwareTemporaryThroughFile ||
           id == Case::ScratchFileOnFullDisk;
}

QString ScratchIn(const QString& temporary)
{
    return QDir(temporary).filePath(tamsel::platform::ScratchFolderName());
}

// The temporary folder the system names for the row, with whatever the row
// plants in it; empty when it cannot be prepared.
QString PrepareTemporaryFolder(Case id, const QString& parent)
{
    const QString scratch = ScratchIn(parent);
    const QString target = QDir(parent).filePath("elsewhere");
    // In the && chains the order counts: a target is made before the link to it, and a folder
    // before it is given away. The first step that fails yields an empty string, which
    // scratchFiles turns into a failure.
    switch (id) {
    case Case::ContributorTemporaryMissing:
    case Case::MoreSoftwareTemporaryMissing:
        // This is a name and nothing more; the folder is not created.
        return QDir(parent).filePath("missing");
    case Case::ContributorTemporaryThroughFile:
    case Case::MoreSoftwareTemporaryThroughFile:
        return FolderInsideFile(parent);
    case Case::MoreSoftwareLinkPlanted:
        // The link lies directly in the temporary folder, beside the scratch folder's name. A page
        // that wrote "more.txt" there would write through the link and change the bytes of
        // "elsewhere".
        return WriteBytes(target, kTargetBytes) && MakeLink(target, QDir(parent).filePath("more.txt")) ? parent
                                                                                                       : QString();
    case Case::ContributorPipePlanted:
        return MakePipe(QDir(parent).filePath("Contributor.txt")) ? parent : QString();
    case Case::ScratchFolderIsALink:
        // Files written through this link would turn up in "elsewhere", which VerifyPlantedKept
        // expects to find empty.
        return QDir(parent).mkdir("elsewhere") && MakeLink(target, scratch) ? parent : QString();
    case Case::ScratchFolderIsAPipe:
        return MakePipe(scratch) ? parent : QString();
    case Case::ScratchFolderOfAnotherUser:
        return QDir(parent).mkdir(QFileInfo(scratch).fileName()) && GiveToNobody(scratch) ? parent : QString();
    default:
        // The folder is good here; for the full disk row the trouble comes from the size limit set
        // around the visit.
        return parent;
    }
}

QString PipeOf(Case id, const QString& temporary)
{
    // An empty result means that the row has no pipe, and the caller then sets up no watch.
    if (id == Case::ContributorPipePlanted)
        return QDir(temporary).filePath("Contributor.txt");
    return id == Case::ScratchFolderIsAPipe ? ScratchIn(temporary) : QString();
}

// The contributor page opens from the support page's button.
void Visit(const WindowFixture& started, Case id)
{
    if (!OnContributorPage(id)) {
        started.ClickSidebar(main_window_names::kMoreSoftwareButton);
        return;
    }
    started.ClickSidebar(main_window_names::kSupportButton);
    // The button is looked up on the page now shown, so the click in the sidebar has to come
    // first.
    QTest::mouseClick(
        Child<QAbstractButton>(started.window->pages()->currentWidget(), support_page_names::kContributorListButton),
        Qt::LeftButton);
}

int GridRows(const WindowFixture& started, const ScratchPage& page)
{
    return Child<QTableView>(started.window.get(), page.Grid)->model()->rowCount();
}

// What the row planted in the shared temporary folder is left as it was.
void VerifyPlantedKept(Case id, const QString& temporary)
{
    const QString target = QDir(temporary).filePath("elsewhere");
    // A failing check macro returns from this helper alone. The test is marked as failed, but
    // scratchFiles carries on after the call.
    if (id == Case::MoreSoftwareLinkPlanted) {
        QVERIFY(QFileInfo(QDir(temporary).filePath("more.txt")).isSymLink());
        QCOMPARE(ReadBytes(target), kTargetBytes);
    }
    // Hidden is among the filters so that a file whose name starts with a dot counts too.
    if (id == Case::ScratchFolderIsALink)
        QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    if (id == Case::ScratchFolderOfAnotherUser)
        QVERIFY(QDir(ScratchIn(temporary)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// $TMPDIR set to `folder` while it lives.
class TmpDir {
public:
    // The old value is read before the body overwrites it, so the destructor can put it back.
    explicit TmpDir(const QString& folder) : previous_(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TmpDir() { qputenv("TMPDIR", previous_); }
    // A copy would put the old value back at its own end, while the first object still counts on
    // the new one.
    TmpDir(const TmpDir&) = delete;
    TmpDir& operator=(const TmpDir&) = delete;

private:
    QByteArray previous_;
};

// The system names no temporary folder when $TMPDIR names a missing one:
// the program falls back to that name, never to the root folder.
void VerifyFallbackFolder(const BadInput& row, const QString& parent)
{
    const QString named = QDir(parent).filePath("missing-tmp");
    // Set before the folders are asked and the window is made. Locals end in reverse order, so the
    // window is gone before $TMPDIR changes back.
    const TmpDir tmpDir(named);
    // A "/more.txt" that was there before the visit is neither blamed on the program nor removed.
    const bool rootHadMoreTxt = QFileInfo::exists("/more.txt");
    tamsel::test::FakeDesktop fakes;
    tamsel::platform::QtFolders folders;
    // The row makes sense only if the real folders name nothing here, so this is checked before
    // the window opens.
    QCOMPARE(folders.TemporaryFolder(), QString());
    tamsel::platform::Desktop desktop{fakes.shell,         fakes.messageBoxes, fakes.userStrings, folders,
                                      fakes.systemFigures, fakes.network,      fakes.dialogs};
    WindowFixture started(desktop);

    Visit(started, row.id);

    const bool rootGotMoreTxt = !rootHadMoreTxt && QFileInfo::exists("/more.txt");
    // The stray file is removed before the check below, because a failing QVERIFY2 leaves the
    // function at once.
    if (rootGotMoreTxt)
        QFile::remove("/more.txt");
    QVERIFY2(!rootGotMoreTxt, "more.txt was written into the root folder");
    QCOMPARE(BoxesShown(fakes.messageBoxes), BoxesExpected(row, {}));
    QCOMPARE(GridRows(started, PageOf(row.id)), 21);
    // The file lies under the name from $TMPDIR, so the missing folder must have been made on the
    // way.
    QVERIFY(QFileInfo::exists(QDir(ScratchIn(named)).filePath("more.txt")));
}

} // namespace

void BadInputMatrixTest::scratchFiles_data()
{
    AddRowsOf(Group::ScratchFiles);
}

void BadInputMatrixTest::scratchFiles()
{
    QFETCH(Case, id);
    const BadInput& row = RowOf(id);
    QTemporaryDir parent;
    // This row leaves before the fake folders are set up, since it needs the real ones.
    if (id == Case::TemporaryFolderNamedButMissing)
        return VerifyFallbackFolder(row, parent.path());
    if (id == Case::ScratchFolderOfAnotherUser && !tamsel::test::RunsAsRoot())
        QSKIP("only root can give a folder to another user");
    const ScratchPage page = PageOf(id);
    const QString temporary = PrepareTemporaryFolder(id, parent.path());
    QVERIFY2(!temporary.isEmpty(), "cannot prepare the row's temporary folder");
    tamsel::test::FakeDesktop fakes;
    fakes.folders.temporaryFolder = temporary + '/';
    WindowFixture started(fakes.desktop);
    {
        // The watch and the limit end with this block. They cover the first visit but not the
        // second, which has to fill the grid.
        std::optional<PipeWatch> watch;
        if (!PipeOf(id, temporary).isEmpty())
            watch.emplace(PipeOf(id, temporary));
        std::unique_ptr<FileSizeLimit> fullDisk;
        if (id == Case::ScratchFileOnFullDisk)
            fullDisk = std::make_unique<FileSizeLimit>(16);
        Visit(started, id);
        // Asked while the watch is still alive; a row without a pipe passes because there is no
        // watch.
        QVERIFY2(!watch || !watch->Caught(), "the program waited on the pipe");
    }

    QCOMPARE(started.PageShown(), page.Page);
    // The temporary folder has a new name in each run, so the scratch path is passed along with
    // its mark "<scratch>" and not fixed in the row.
    const QStringList expected = BoxesExpected(row, {{"<scratch>", ScratchIn(temporary)}});
    QCOMPARE(BoxesShown(fakes.messageBoxes), expected);
    // A row that expects no box must list the whole page, 4 or 21 rows by PageOf. A row that
    // expects a box must have left the grid empty.
    QCOMPARE(GridRows(started, page), row.shown == Shown::Nothing ? page.Rows : 0);
    VerifyPlantedKept(id, temporary);
    if (!VisitsAgain(id))
        return;

    // The parent folder exists in all rows that come this far, so it serves as the good one.
    fakes.folders.temporaryFolder = parent.path() + '/';
    // Going to the dictionary first makes the next visit a new showing of the page.
    started.ClickSidebar(main_window_names::kDictionaryButton);
    Visit(started, id);
    QCOMPARE(GridRows(started, page), page.Rows);
    QVERIFY(QFile::exists(QDir(ScratchIn(parent.path())).filePath(page.FileName)));
    // The list is compared with the same expected boxes as before, so the second visit must not
    // have added one.
    QCOMPARE(BoxesShown(fakes.messageBoxes), expected);
}
