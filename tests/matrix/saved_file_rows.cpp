/*
 * Saves a list of names into a folder prepared to make saving hard, then checks the boxes, the
 * unchanged page and what is left on disk. There are two ways in: the generator's save button
 * writes "Generated Names.txt" to the program folder, and a double click on the dictionary's
 * meaning label writes "Same.txt" to the current folder. InProgramFolder decides between them.
 * Both ways take a snapshot of the page, start the pipe watch if needed, save, compare, and end in
 * VerifyWhatIsLeft.
 */
#include "dictionary_fixture.h"
#include "file_traps.h"
#include "generator_page_fixture.h"
#include "matrix_helpers.h"
#include "matrix_test.h"
#include "ui/pages/dictionary_page_names.h"
#include "ui/pages/generator_page_names.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>
#include <optional>

#include <sys/stat.h>

namespace generator_page_names = tamsel::ui::generator_page_names;
namespace dictionary_page_names = tamsel::ui::dictionary_page_names;

using namespace tamsel::matrix;
using tamsel::test::GeneratorPageFixture;

namespace {

const QByteArray kTargetBytes = "the file a link points to\r\n";
const QByteArray kOlderList = "an older list of names\r\n";

// Decides both the file name and the page used, so a new row that saves into the program folder
// must be listed here; otherwise it is run as a "Same.txt" row.
bool InProgramFolder(Case id)
{
    return id == Case::ProgramFolderThroughFile || id == Case::ProgramFolderWithoutWritePermission ||
           id == Case::GeneratedNamesIsAPipe || id == Case::GeneratedNamesIsALink ||
           id == Case::GeneratedNamesOnFullDisk || id == Case::GeneratedNamesWithoutWritePermission ||
           id == Case::GeneratedNamesIsALinkInOwnFolder;
}

// As root, TakeWritePermission would report false and stop the row, and a read-only file would be
// written all the same.
bool NeedsOrdinaryUser(Case id)
{
    return id == Case::ProgramFolderWithoutWritePermission || id == Case::CurrentFolderWithoutWritePermission ||
           id == Case::GeneratedNamesWithoutWritePermission;
}

QString SavedFileName(Case id)
{
    return InProgramFolder(id) ? "Generated Names.txt" : "Same.txt";
}

// The folder the row saves into, made under `parent`, with whatever the row
// puts under the saved file's name.
QString PrepareFolder(Case id, const QString& parent)
{
    // Returns before "saved" is made, since this folder must not exist.
    if (id == Case::ProgramFolderThroughFile)
        return FolderInsideFile(parent);
    const QString folder = QDir(parent).filePath("saved");
    const QString file = QDir(folder).filePath(SavedFileName(id));
    // The steps below are joined by &&, so each runs only if those before it worked. An empty path
    // tells savedFiles that one failed.
    const bool made = QDir(parent).mkdir("saved");
    switch (id) {
    case Case::ProgramFolderWithoutWritePermission:
    case Case::CurrentFolderWithoutWritePermission:
        return made && TakeWritePermission(folder) ? folder : QString();
    case Case::GeneratedNamesIsAPipe:
    case Case::SameIsAPipe:
        return made && MakePipe(file) ? folder : QString();
    case Case::GeneratedNamesIsALink:
    case Case::SameIsALink:
        // Others may add entries to a folder of mode 1777, as to /tmp.
        return made && ::chmod(QFile::encodeName(folder).constData(), 01777) == 0 &&
                       WriteBytes(QDir(parent).filePath("target.txt"), kTargetBytes) &&
                       MakeLink(QDir(parent).filePath("target.txt"), file)
                   ? folder
                   : QString();
    // The folder keeps the mode mkdir gave it. Here the save is expected to go through the link,
    // while in the folder of mode 1777 the link must be replaced by a file.
    case Case::GeneratedNamesIsALinkInOwnFolder:
        return made && WriteBytes(QDir(parent).filePath("target.txt"), kTargetBytes) &&
                       MakeLink(QDir(parent).filePath("target.txt"), file)
                   ? folder
                   : QString();
    case Case::GeneratedNamesOnFullDisk:
        // The older list is 24 bytes long and is written before the limit of 16 bytes is in force.
        return made && WriteBytes(file, kOlderList) ? folder : QString();
    case Case::GeneratedNamesWithoutWritePermission:
        // Read permission stays because VerifyWhatIsLeft reads the file back.
        return made && WriteBytes(file, kOlderList) && QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadOther)
                   ? folder
                   : QString();
    default:
        return made ? folder : QString();
    }
}

// Runs in the folder until destroyed, then goes back.
class CurrentFolder {
public:
    // The old folder is noted in the initialiser, before the body changes it.
    explicit CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString previous_;
};

// What stands under the saved file's name, and where a link there pointed.
void VerifyWhatIsLeft(Case id, const QString& folder, const std::optional<PipeWatch>& watch)
{
    const QFileInfo saved(QDir(folder).filePath(SavedFileName(id)));
    if (watch)
        QVERIFY2(!watch->Caught(), "the program waited on the pipe");
    if (id == Case::GeneratedNamesIsALink || id == Case::SameIsALink) {
        // isFile follows links and would be true for a link to target.txt as well, hence the
        // second condition.
        QVERIFY2(saved.isFile() && !saved.isSymLink(), "the link is still there");
        QCOMPARE(ReadBytes(QDir(folder).filePath("../target.txt")), kTargetBytes);
    }
    if (id == Case::GeneratedNamesIsALinkInOwnFolder) {
        QVERIFY2(saved.isSymLink(), "the link is gone");
        const QByteArray written = ReadBytes(QDir(folder).filePath("../target.txt"));
        // The names are drawn, so their text is not compared. The old target also ends with a line
        // end, so both conditions are needed to show that something new was written.
        QVERIFY2(written != kTargetBytes && written.endsWith("\r\n"), written.constData());
    }
    if (id == Case::GeneratedNamesOnFullDisk || id == Case::GeneratedNamesWithoutWritePermission) {
        QCOMPARE(ReadBytes(saved.filePath()), kOlderList);
        // Hidden entries count too, so a temporary file left behind by the failed save fails the
        // row.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{SavedFileName(id)});
    }
}

void WatchIfPipe(std::optional<PipeWatch>& watch, Case id, const QString& folder)
{
    // The watch is built in place because it cannot be copied. It has to exist before the save,
    // and for other rows the optional stays empty.
    if (id == Case::GeneratedNamesIsAPipe || id == Case::SameIsAPipe)
        watch.emplace(QDir(folder).filePath(SavedFileName(id)));
}

// Save Generated Name(s) with the letter generator's names listed, one selected.
void VerifySaveIntoProgramFolder(const BadInput& row, const QString& folder)
{
    GeneratorPageFixture generator;
    generator.Open();
    generator.GenerateLetters("T", {"Boy"}, 6);
    generator.ClickName(3);
    const QStringList before = ListAndMeaning(*generator.GL(), *generator.ReNG());
    // The folder is switched only now, so opening the page and generating the names are untouched
    // by the trap and only the save meets it.
    generator.Fakes().folders.programFolder = folder + '/';
    std::optional<PipeWatch> watch;
    WatchIfPipe(watch, row.id, folder);
    {
        // The limit holds for the whole process, so it lives just for the click; the test's own
        // output to a file could fail under it.
        std::unique_ptr<FileSizeLimit> fullDisk;
        if (row.id == Case::GeneratedNamesOnFullDisk)
            fullDisk = std::make_unique<FileSizeLimit>(16);
        generator.Click(generator_page_names::kSaveButton);
    }

    QCOMPARE(BoxesShown(generator.Fakes().messageBoxes), BoxesExpected(row, {{"<program>", folder}}));
    QCOMPARE(ListAndMeaning(*generator.GL(), *generator.ReNG()), before);
    VerifyWhatIsLeft(row.id, folder, watch);
}

// "Same.txt" with the names of a search listed, one selected.
void VerifySaveIntoCurrentFolder(const BadInput& row, const QString& folder)
{
    DictionaryFixture dictionary;
    dictionary.Find()->setText("aaron");
    QTest::keyClick(dictionary.Find(), Qt::Key_Return);
    dictionary.ClickName(2);
    const QStringList before = ListAndMeaning(*dictionary.List(), *dictionary.Mean());
    // The page is built and searched before the folder changes, so only the save runs in the
    // prepared one. The old folder is restored on return, before savedFiles deletes the scratch
    // folder.
    const CurrentFolder current(folder);
    // Linux lets an empty folder be removed while a process stands in it; after that no file can
    // be created there.
    if (row.id == Case::CurrentFolderRemoved)
        QVERIFY(QDir().rmdir(folder));
    std::optional<PipeWatch> watch;
    WatchIfPipe(watch, row.id, folder);

    QTest::mouseDClick(Child<QLabel>(dictionary.page.get(), dictionary_page_names::kMeaningLabel), Qt::LeftButton);

    QCOMPARE(BoxesShown(dictionary.fakes.messageBoxes), BoxesExpected(row, {}));
    QCOMPARE(ListAndMeaning(*dictionary.List(), *dictionary.Mean()), before);
    VerifyWhatIsLeft(row.id, folder, watch);
}

} // namespace

void BadInputMatrixTest::savedFiles_data()
{
    AddRowsOf(Group::SavedFiles);
}

void BadInputMatrixTest::savedFiles()
{
    QFETCH(Case, id);
    // The macro returns from this slot once the child has run, so it stands here and not in a
    // helper, ahead of any preparation.
    if (NeedsOrdinaryUser(id))
        TAMSEL_RUN_AS_NOBODY_WHEN_ROOT();
    QTemporaryDir scratch;
    const QString folder = PrepareFolder(id, scratch.path());
    QVERIFY2(!folder.isEmpty(), "cannot prepare the row's folder");
    if (InProgramFolder(id))
        VerifySaveIntoProgramFolder(RowOf(id), folder);
    else
        VerifySaveIntoCurrentFolder(RowOf(id), folder);
}
