#include "file_traps.h"
#include "generator_page_fixture.h"
#include "matrix_helpers.h"
#include "matrix_test.h"
#include "ui/pages/generator_page_names.h"
#include "ui/text_conversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

namespace generator_page_names = tamsel::ui::generator_page_names;

using namespace tamsel::matrix;
using tamsel::test::GeneratorPageFixture;

namespace {

constexpr int kDraws = 300;
constexpr int kListsPerFolder = 20'000;
constexpr qint64 kHugeSize = qint64(100) * 1024 * 1024;
const QByteArray kGoodList = "Anna\r\n";

using NameFiles = QList<QPair<QString, QByteArray>>;

QByteArray RandomBytes()
{
    QRandomGenerator random(4242);
    QByteArray bytes(4096, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(random.bounded(256));
    bytes[10] = '\0';
    return bytes;
}

NameFiles FilesOf(Case id)
{
    switch (id) {
    case Case::HugeList:
        return {{"good.txt", kGoodList}, {"huge.txt", {}}};
    case Case::BinaryList:
        return {{"binary.txt", RandomBytes()}};
    case Case::ListWithoutLineEnd:
        return {{"a.txt", "Anna Lee"}};
    case Case::ListOfOneHugeLine:
        return {{"a.txt", QByteArray(1 << 20, 'x')}};
    case Case::ListWithCrOnly:
        return {{"a.txt", "Anna\rBea\rCara"}};
    case Case::ListInWindows1252:
        return {{"a.txt", "Ren\xE9\r\n\x80uro\r\n"}};
    case Case::ListOfOneLetterNames:
        return {{"a.txt", QByteArray("a\n").repeated(16 * 1024 * 1024)}};
    case Case::ListWithByteOrderMark:
        return {{"a.txt", "\xEF\xBB\xBF"
                          "Anna\r\nBea\r\n"}};
    case Case::ListRemovedBeforeGenerate:
    case Case::ListReplacedByPipe:
        return {{"a.txt", kGoodList}, {"b.txt", "Bea\r\n"}};
    case Case::ListWithoutReadPermission:
    case Case::ListWhoseReadingFails:
        return {{"good.txt", kGoodList}, {"locked.txt", "Bea\r\n"}};
    default:
        return {};
    }
}

// Every name that may be drawn; with 300 draws each one is.
QStringList PoolOf(Case id)
{
    switch (id) {
    case Case::ListWithoutLineEnd:
        return {"Anna Lee"};
    case Case::ListOfOneHugeLine:
        return {QString(255, 'x')};
    case Case::ListWithCrOnly:
        return {"Anna", "Bea", "Cara"};
    case Case::ListInWindows1252:
        return {"René", "€uro"};
    case Case::ListRemovedBeforeGenerate:
        return {"Anna"};
    case Case::ListOfOneLetterNames:
        return {"a"};
    case Case::ListWithByteOrderMark:
        return {"Anna", "Bea"};
    case Case::ManyListsInTwoFolders:
        return {"Yours"};
    default:
        return {};
    }
}

// The same list names beside the program and in the user's own folder,
// whose lists replace the shipped ones.
void WriteManyLists(GeneratorPageFixture& generator)
{
    const QString userData = generator.NameFolder() + "/../user-data";
    const QString yours = userData + "/Korvel/Tamsel/Name";
    QVERIFY(QDir().mkpath(yours));
    generator.Fakes().folders.userDataFolder = userData + '/';
    for (int i = 0; i < kListsPerFolder; ++i) {
        const QString fileName = QString("List %1.txt").arg(i);
        QVERIFY(WriteBytes(generator.NameFilePath(fileName), "Shipped\r\n"));
        QVERIFY(WriteBytes(yours + '/' + fileName, "Yours\r\n"));
    }
}

// What the row does to the files before Refresh lists them.
void PrepareBeforeRefresh(Case id, GeneratorPageFixture& generator)
{
    if (id == Case::HugeList) // sparse: no disk space taken
        QVERIFY(QFile::resize(generator.NameFilePath("huge.txt"), kHugeSize));
    if (id == Case::ManyListsInTwoFolders)
        WriteManyLists(generator);
    if (id == Case::NameIsAFile) {
        QVERIFY(QDir(generator.NameFolder()).removeRecursively());
        QVERIFY(WriteBytes(generator.NameFolder(), kGoodList));
    }
}

// What the row does to the files between Refresh and Generate.
void ChangeAfterRefresh(Case id, const GeneratorPageFixture& generator)
{
    const QString locked = generator.NameFilePath("locked.txt");
    switch (id) {
    case Case::ListRemovedBeforeGenerate:
        QVERIFY(QFile::remove(generator.NameFilePath("b.txt")));
        break;
    case Case::ListReplacedByPipe: // reading it would wait for a writer forever
        QVERIFY(QFile::remove(generator.NameFilePath("b.txt")));
        QCOMPARE(mkfifo(QFile::encodeName(generator.NameFilePath("b.txt")).constData(), 0600), 0);
        break;
    case Case::ListWithoutReadPermission:
        QVERIFY(QFile::setPermissions(locked, QFile::Permissions()));
        break;
    case Case::ListWhoseReadingFails: // opening it works, reading it does not
        QVERIFY(QFile::remove(locked));
        QVERIFY(QFile::link("/proc/self/mem", locked));
        break;
    default:
        break;
    }
}

// Each file of the folder with its size, and its bytes when it is a small
// ordinary file (opening a pipe would wait for a writer).
QStringList FilesAsTheyAre(const QString& folder)
{
    QStringList files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::System)) {
        const bool small = file.isFile() && file.size() < 65536;
        const QByteArray bytes = small ? ReadBytes(file.filePath()).toHex() : QByteArray("(not read)");
        files << QString("%1 %2 %3").arg(file.fileName()).arg(file.size()).arg(QString::fromLatin1(bytes));
    }
    return files;
}

QStringList Distinct(QStringList names)
{
    names.sort();
    names.removeDuplicates();
    return names;
}

// Drawn names are whole lines of the file, or parts of them: the first and
// last names of the pool lose their blanks and control characters.
void VerifyDrawnFromLines(const QStringList& drawn, const QByteArray& content)
{
    QCOMPARE(drawn.size(), kDraws);
    const QList<QByteArray> lines = QByteArray(content).replace('\r', '\n').split('\n');
    for (const QString& name : drawn) {
        const QByteArray bytes = QByteArray::fromStdString(tamsel::ui::ToWindows1252(name));
        const bool inALine = std::ranges::any_of(lines, [&](const QByteArray& line) { return line.contains(bytes); });
        QVERIFY2(inALine, bytes.toHex().constData());
    }
}

// Writes the row's lists, lists them by Refresh, checks them all with Check
// All and applies the row's change.
void PrepareLists(Case id, GeneratorPageFixture& generator)
{
    for (const auto& [fileName, bytes] : FilesOf(id))
        QVERIFY(WriteBytes(generator.NameFilePath(fileName), bytes));
    PrepareBeforeRefresh(id, generator);
    if (QTest::currentTestFailed())
        return;
    generator.ListAndCheckCategories();
    ChangeAfterRefresh(id, generator);
}

} // namespace

void BadInputMatrixTest::nameLists_data()
{
    AddRowsOf(Group::NameLists);
}

void BadInputMatrixTest::nameLists()
{
    QFETCH(Case, id);
    if (id == Case::ListWithoutReadPermission)
        TAMSEL_RUN_AS_NOBODY_WHEN_ROOT();
    GeneratorPageFixture generator;
    generator.Open();
    PrepareLists(id, generator);
    if (QTest::currentTestFailed())
        return;
    const QStringList filesBefore =
        id == Case::ManyListsInTwoFolders ? QStringList() : FilesAsTheyAre(generator.NameFolder());

    generator.SetCount(generator_page_names::kCountArrows, kDraws);
    generator.Click(generator_page_names::kCategoryGenerateButton);

    const QStringList boxes = BoxesExpected(RowOf(id), {{"<Name>", generator.NameFolder()}});
    QCOMPARE(BoxesShown(generator.Fakes().messageBoxes), boxes);
    if (id == Case::BinaryList)
        VerifyDrawnFromLines(generator.GeneratedNames(), FilesOf(id).first().second);
    else
        QCOMPARE(Distinct(generator.GeneratedNames()), PoolOf(id));
    if (id == Case::NameIsAFile)
        QCOMPARE(generator.Categories(), QStringList());
    if (id == Case::ManyListsInTwoFolders)
        QCOMPARE(generator.Categories().size(), kListsPerFolder);
    else
        QCOMPARE(FilesAsTheyAre(generator.NameFolder()), filesBefore);
}
