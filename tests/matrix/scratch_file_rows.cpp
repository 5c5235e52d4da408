#include "matrix_helpers.h"
#include "matrix_test.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace tamsel::matrix;

namespace {

// A page that fills its grid from a scratch file when first shown.
struct ScratchPage {
    const char* Page;
    const char* Grid;
    const char* FileName;
    int Rows; // listed once the file could be written
};

bool OnContributorPage(Case id)
{
    return id == Case::ContributorTemporaryMissing || id == Case::ContributorTemporaryThroughFile;
}

ScratchPage PageOf(Case id)
{
    if (OnContributorPage(id))
        return {"shtContrib", "nxContributor", "Contributor.txt", 4};
    return {"shtMore", "nxMore", "more.txt", 21};
}

QString BadTemporaryFolder(Case id, const QString& parent)
{
    if (id == Case::ContributorTemporaryMissing || id == Case::MoreSoftwareTemporaryMissing)
        return QDir(parent).filePath("missing");
    return FolderInsideFile(parent);
}

// The contributor page opens from the support page's button.
void Visit(const WindowFixture& started, Case id)
{
    if (!OnContributorPage(id)) {
        started.ClickSidebar("sbMore");
        return;
    }
    started.ClickSidebar("spdSupport");
    QTest::mouseClick(Child<QAbstractButton>(started.window->pages()->currentWidget(), "sBitBtn1"), Qt::LeftButton);
}

int GridRows(const WindowFixture& started, const ScratchPage& page)
{
    return Child<QTableView>(started.window.get(), page.Grid)->model()->rowCount();
}

} // namespace

void BadInputMatrixTest::scratchFiles_data()
{
    AddRowsOf(Group::ScratchFiles);
}

void BadInputMatrixTest::scratchFiles()
{
    QFETCH(Case, id);
    const ScratchPage page = PageOf(id);
    QTemporaryDir temporary;
    const QString badFolder = BadTemporaryFolder(id, temporary.path());
    tamsel::test::FakeDesktop fakes;
    fakes.folders.temporaryFolder = badFolder + '/';
    WindowFixture started(fakes.desktop);

    Visit(started, id);

    QCOMPARE(started.PageShown(), page.Page);
    QCOMPARE(GridRows(started, page), 0);
    const QStringList expected = BoxesExpected(RowOf(id), {{"<temp>", badFolder}});
    QCOMPARE(BoxesShown(fakes.messageBoxes), expected);

    fakes.folders.temporaryFolder = temporary.path() + '/';
    started.ClickSidebar("spdTamsel");
    Visit(started, id);
    QCOMPARE(GridRows(started, page), page.Rows);
    QVERIFY(QFile::exists(temporary.filePath(page.FileName)));
    QCOMPARE(BoxesShown(fakes.messageBoxes), expected);
}
