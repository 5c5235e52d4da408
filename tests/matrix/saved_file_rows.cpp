#include "dictionary_fixture.h"
#include "generator_page_fixture.h"
#include "matrix_helpers.h"
#include "matrix_test.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace tamsel::matrix;
using tamsel::test::GeneratorPageFixture;

namespace {

const char* const kRootWrites = "this user (root) writes into folders without write permission";

bool InProgramFolder(Case id)
{
    return id == Case::ProgramFolderThroughFile || id == Case::ProgramFolderWithoutWritePermission;
}

// Makes the folder the row needs under `parent`; empty when this user (root)
// cannot be kept from writing there.
QString MakeBadFolder(Case id, const QString& parent)
{
    if (id == Case::ProgramFolderThroughFile)
        return FolderInsideFile(parent);
    const QString folder = QDir(parent).filePath("bad");
    if (!QDir(parent).mkdir("bad"))
        qFatal("cannot make %s", qPrintable(folder));
    if (id == Case::CurrentFolderRemoved)
        return folder;
    return TakeWritePermission(folder) ? folder : QString();
}

// Runs in the folder until destroyed, then goes back.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString previous_;
};

// Save Generated Name(s) with the letter generator's names listed, one selected.
void VerifySaveIntoProgramFolder(const BadInput& row, const QString& badFolder)
{
    GeneratorPageFixture generator;
    generator.Open();
    generator.GenerateLetters("T", {"Boy"}, 6);
    generator.ClickName(3);
    const QStringList before = ListAndMeaning(*generator.GL(), *generator.ReNG());
    generator.Fakes().folders.programFolder = badFolder + '/';

    generator.Click("Button2");

    QCOMPARE(BoxesShown(generator.Fakes().messageBoxes), BoxesExpected(row, {{"<program>", badFolder}}));
    QCOMPARE(ListAndMeaning(*generator.GL(), *generator.ReNG()), before);
}

// "Same.txt" with the names of a search listed, one selected.
void VerifySaveIntoCurrentFolder(const BadInput& row, const QString& badFolder)
{
    DictionaryFixture dictionary;
    dictionary.Find()->setText("aaron");
    QTest::keyClick(dictionary.Find(), Qt::Key_Return);
    dictionary.ClickName(2);
    const QStringList before = ListAndMeaning(*dictionary.List(), *dictionary.Mean());
    const CurrentFolder current(badFolder);
    if (row.id == Case::CurrentFolderRemoved)
        QVERIFY(QDir().rmdir(badFolder));

    QTest::mouseDClick(Child<QLabel>(dictionary.page.get(), "Label5"), Qt::LeftButton);

    QCOMPARE(BoxesShown(dictionary.fakes.messageBoxes), BoxesExpected(row, {}));
    QCOMPARE(ListAndMeaning(*dictionary.List(), *dictionary.Mean()), before);
}

} // namespace

void BadInputMatrixTest::savedFiles_data()
{
    AddRowsOf(Group::SavedFiles);
}

void BadInputMatrixTest::savedFiles()
{
    QFETCH(Case, id);
    QTemporaryDir scratch;
    const QString badFolder = MakeBadFolder(id, scratch.path());
    if (badFolder.isEmpty())
        QSKIP(kRootWrites);
    if (InProgramFolder(id))
        VerifySaveIntoProgramFolder(RowOf(id), badFolder);
    else
        VerifySaveIntoCurrentFolder(RowOf(id), badFolder);
}
