/*
 * Tests a page with two name generators by working its real widgets: controls are looked up by
 * object name, clicked, and then the name list, the meaning view, the marks and the recorded
 * message boxes are read back. Both generators write to the same list and meaning view, so several
 * tests fill them with one generator before using the other. For the second generator the order is
 * fixed: put the list files on disk, refresh, check the marks, generate. Folder paths and message
 * boxes come from the fixture's fakes, which a test changes before the click that depends on them.
 * A slot ending in _data fills the table for the slot it is named after, and the column names must
 * match the QFETCH names.
 */
#include "core/gender_class.h"
#include "core/name_order.h"
#include "core/name_tables.h"
#include "core/text_rules.h"
#include "generator_page_fixture.h"
#include "layout_check.h"
#include "ui/fonts.h"
#include "ui/pages/generator_page.h"
#include "ui/pages/generator_page_names.h"
#include "ui/text_conversion.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QSysInfo>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace generator_page_names = tamsel::ui::generator_page_names;

using tamsel::test::FakeMessageBoxes;
using tamsel::ui::FromWindows1252;
using tamsel::ui::ToWindows1252;

namespace {

using Kind = FakeMessageBoxes::Kind;

// The order of this string sets the position of each letter in the marks strings, and comparing a
// letter set with it is how a test tells that all letters are wanted.
const QString kAllLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
// Compared whole with the text of the message box, so a change to the page's wording has to be
// made here too.
const QString kNoNamesMessage = QStringLiteral("The chosen lists hold no names.");

// What the user does to the category marks between two Generate clicks.
enum class MarkChange { Nothing, UncheckAndCheckByMouse, SpaceKeyTwice, CheckAll, CheckNone, InvertTwice, Refresh };

// The content is kept as raw bytes, not as a QString, so that a row decides the exact encoding and
// line ends that reach the disk.
struct NameFile {
    QString FileName;
    QByteArray Content;
};
using NameFiles = QList<NameFile>;

// The meaning of a dictionary name as the meaning view shows it.
QString MeaningOf(const QString& name)
{
    // The lookup takes Windows-1252 text, while the widgets hand out QStrings, hence the
    // conversion on the way in and back.
    const tamsel::NameEntry* entry = tamsel::FindEntryOfName(ToWindows1252(name));
    // Ends the whole run instead of failing one test: QVERIFY returns without a value on failure,
    // which does not fit a function that returns a QString.
    if (!entry)
        qFatal("%s is not in the dictionary", qPrintable(name));
    // Each CR turns into one LF because toPlainText(), with which the result is compared,
    // separates lines by LF.
    return FromWindows1252(entry->Meaning).replace(u'\r', u'\n');
}

// An unknown name yields a marker text that equals no gender class, so the caller's check fails
// and prints the name along with it.
QString GenderClassOfName(const QString& name)
{
    const tamsel::NameEntry* entry = tamsel::FindEntryOfName(ToWindows1252(name));
    return entry ? FromWindows1252(tamsel::GenderClassOf(*entry)) : QStringLiteral("(not in the dictionary)");
}

bool IsInNameOrder(const QStringList& names)
{
    // Compares neighbours only, which is enough for a whole list in order. With no name or one
    // name the loop does not run and the list passes.
    for (qsizetype i = 1; i < names.size(); ++i) {
        // Equal neighbours pass, as the generators may draw the same name more than once. Only a
        // result above 0, the earlier name sorting after the later one, breaks the order.
        if (tamsel::CompareNameOrder(ToWindows1252(names[i - 1]), ToWindows1252(names[i])) > 0)
            return false;
    }
    return true;
}

// Each name followed by CR LF, in Windows-1252.
QByteArray CrLfLines(const QStringList& names)
{
    // The last name gets its line end as well, and an empty list gives no bytes at all, which is
    // what a save with nothing generated must write.
    QByteArray bytes;
    for (const QString& name : names)
        bytes += QByteArray::fromStdString(ToWindows1252(name)) + "\r\n";
    return bytes;
}

// A checked letter string such as "ABQ" as 26 marks.
QString MarksOfLetters(const QString& letters)
{
    // Walks the alphabet and not the argument, so the order of the given letters does not matter:
    // "QB" and "BQ" give the same marks. "ABQ" gives two x, 14 dots, one x for Q as the 17th
    // letter, then 9 dots.
    QString marks;
    for (QChar letter : kAllLetters)
        marks += letters.contains(letter) ? u'x' : u'.';
    return marks;
}

} // namespace

// Lets these types be used as columns of the test tables. The macro specializes a Qt template and
// so has to stand outside the unnamed namespace. NameFiles needs no line of its own, being a QList
// of a declared type.
Q_DECLARE_METATYPE(NameFile)
Q_DECLARE_METATYPE(MarkChange)

// Each test opens a fresh page in init() and closes it in cleanup().
class GeneratorPageTest : public QObject, private tamsel::test::GeneratorPageFixture {
    Q_OBJECT

private slots:
    // QTest calls init() and cleanup() around each row of a table too, so rows cannot pass state
    // to each other through the page.
    void init();
    void cleanup();

    void startsWithDefaults();
    void captionsFit_data();
    void captionsFit();
    void countChoosersShowTheirNumber_data();
    void countChoosersShowTheirNumber();

    void letterGeneratorDrawsPickedLettersAndClasses_data();
    void letterGeneratorDrawsPickedLettersAndClasses();
    void selectAllChecksQAndXAgain();
    void letterGenerateReplacesEarlierNames();
    void letterGenerateWithNothingToDraw_data();
    void letterGenerateWithNothingToDraw();

    void meaningFollowsGenerator_data();
    void meaningFollowsGenerator();
    void switchingTabsKeepsNames_data();
    void switchingTabsKeepsNames();

    void categoryListFollowsFolder_data();
    void categoryListFollowsFolder();
    void refreshRelistsUnchecked();
    void checkButtonsApplyTheirRule_data();
    void checkButtonsApplyTheirRule();
    void categoryGenerationDrawsPoolLines_data();
    void categoryGenerationDrawsPoolLines();
    void nameInTwoFilesIsDrawnTwiceAsOften();
    void poolIsKeptUntilMarksChange_data();
    void poolIsKeptUntilMarksChange();
    void removedFileIsSkipped();
    void unreadableFileIsReported_data();
    void unreadableFileIsReported();
    void emptyPoolIsReported_data();
    void emptyPoolIsReported();
    void categoryGenerateWithNothingChecked_data();
    void categoryGenerateWithNothingChecked();
    void listsOfEveryNameFolder_data();
    void listsOfEveryNameFolder();
    void missingUserFolderIsMadeEmpty();
    void userFolderOfAMissingHomeIsNotMade();

    void saveWritesListedNames_data();
    void saveWritesListedNames();
    void saveKeepsTheBytesOfEachList();
    void saveReportsUnwritableFolder();
    void saveGoesWhereWritable_data();
    void saveGoesWhereWritable();

private:
    // Gives the texts of one kind of box. Tests that must rule out boxes of other kinds check the
    // size of `shown` as well.
    QStringList MessagesOf(Kind kind) const { return fakes_->messageBoxes.TextsOf(kind); }
    void WriteNameFiles(const NameFiles& files) const;
    void ListCategories(const NameFiles& files) const;
    bool MakeUnreadable(const QString& fileName) const;
    QString InstallUnder(const QString& prefix) const;
};

// Touches the disk only. Callers list the files afterwards, with the Refresh button or through
// ListAndCheckCategories().
void GeneratorPageTest::WriteNameFiles(const NameFiles& files) const
{
    for (const NameFile& file : files)
        WriteNameFile(file.FileName, file.Content);
}

// Writes the files, lists them and checks every one.
void GeneratorPageTest::ListCategories(const NameFiles& files) const
{
    // The files must be on disk before the listing, since the categories are found by looking into
    // the folder.
    WriteNameFiles(files);
    ListAndCheckCategories();
}

// Takes the read rights; where this user reads anyway (root), puts a link to
// a file whose reading fails in its place. Whether the file now cannot be
// read: Windows keeps a file without permission bits readable.
bool GeneratorPageTest::MakeUnreadable(const QString& fileName) const
{
    // The file needs some content beforehand: the probe at the end takes a read of nothing as
    // unreadable, so an empty file would always count as such.
    const QString path = QDir(NameFolder()).filePath(fileName);
    QFile::setPermissions(path, QFile::Permissions());
    // Opening still works here when permission bits do not bind this user. The link is tried only
    // where /proc/self/mem exists; elsewhere the probe below reports that the file stayed
    // readable.
    if (QFile(path).open(QIODevice::ReadOnly) && QFileInfo::exists(QStringLiteral("/proc/self/mem"))) {
        // QFile::link() does not replace an existing file, so the name has to be freed first.
        QFile::remove(path);
        QFile::link(QStringLiteral("/proc/self/mem"), path);
    }
    // Opening the link can succeed although reading from its start fails, so the probe tries to
    // read one byte instead of trusting open() alone.
    QFile probe(path);
    return !probe.open(QIODevice::ReadOnly) || probe.read(1).isEmpty();
}

// Moves the program into `prefix`/bin of the fixture's folder and gives the
// user a data folder of their own beside it; returns the prefix's path.
QString GeneratorPageTest::InstallUnder(const QString& prefix) const
{
    // Call this before the refresh, generate or save that should see the new folders, as it
    // changes the fakes and clicks nothing.
    const QString root = folder_->filePath(prefix);
    if (!QDir().mkpath(root + "/bin"))
        qFatal("cannot make %s/bin", qPrintable(root));
    fakes_->folders.programFolder = root + "/bin/";
    fakes_->folders.userDataFolder = folder_->filePath("home/.local/share/");
    fakes_->folders.homeFolder = folder_->filePath("home");
    // Only the home folder itself is made. The data folder below it stays absent, which
    // missingUserFolderIsMadeEmpty() relies on.
    if (!QDir().mkpath(fakes_->folders.homeFolder))
        qFatal("cannot make the home folder");
    return root;
}

void GeneratorPageTest::init()
{
    Open();
}

void GeneratorPageTest::cleanup()
{
    Close();
}

// Fixes the state that other tests start from, such as 5 passes, 20 names and the three gender
// classes checked.
void GeneratorPageTest::startsWithDefaults()
{
    auto* tabs = Control<QTabWidget>(generator_page_names::kGeneratorTabs);
    QCOMPARE(tabs->currentWidget()->objectName(), generator_page_names::kLetterTab);
    QCOMPARE(tabs->tabText(0), "Generator 1");
    QCOMPARE(tabs->widget(1)->objectName(), generator_page_names::kCategoryTab);
    QCOMPARE(tabs->tabText(1), "Generator 2");
    for (QChar letter : kAllLetters) {
        const char* name = generator_page_names::LetterBox(letter.toLatin1());
        // The ampersand makes the letter the box's keyboard shortcut, so the box for A carries the
        // text "&A" and shows "A".
        QCOMPARE(Control<QCheckBox>(name)->text(), QStringLiteral("&") + letter);
        QVERIFY(!Control<QCheckBox>(name)->isChecked());
    }
    QCOMPARE(Control<QCheckBox>(generator_page_names::LetterBox('Q'))->toolTip(),
             "\"Q\" doesn't have \"Boy & Girl\" Names");
    QCOMPARE(Control<QCheckBox>(generator_page_names::LetterBox('X'))->toolTip(),
             "\"X\" doesn't have \"Boy & Girl\" Names");
    QVERIFY(Control<QCheckBox>(generator_page_names::kBoy)->isChecked());
    QVERIFY(Control<QCheckBox>(generator_page_names::kGirl)->isChecked());
    QVERIFY(Control<QCheckBox>(generator_page_names::kBoyAndGirl)->isChecked());
    // A doubled ampersand shows as a single one. The class name used when picking genders is "Boy
    // & Girl", with one ampersand.
    QCOMPARE(Control<QCheckBox>(generator_page_names::kBoyAndGirl)->text(), "Boy && Girl");
    QCOMPARE(Control<QLineEdit>(generator_page_names::kPassesBox)->text(), "5");
    QCOMPARE(Control<QLineEdit>(generator_page_names::kCountBox)->text(), "20");
    // The buddy is the widget that gets the focus when the label's shortcut is pressed.
    QCOMPARE(Control<QLabel>(generator_page_names::kMeaningLabel)->buddy(), ReNG());
    // 0 stands for no generator having run yet; the letter generator sets 1 and the category
    // generator 2.
    QCOMPARE(page_->generatedBy(), 0);
    // Starts as true so that the first category Generate reads the files instead of using a pool
    // that was never built.
    QVERIFY(page_->needReload());
    QCOMPARE(GL()->model()->rowCount(), 0);
}

void GeneratorPageTest::captionsFit_data()
{
    QTest::addColumn<bool>("windowFont");

    QTest::newRow("desktop font") << false;
    QTest::newRow("the main window's font") << true;
}

// Every caption shows whole: no control is narrower than its text needs,
// reaches out of its tab or page, or covers another.
void GeneratorPageTest::captionsFit()
{
    QFETCH(bool, windowFont);
    if (windowFont)
        page_->setFont(tamsel::ui::WindowFont());
    // Under Wine without Windows' fonts the desktop font is a stand-in of
    // another kind (a serif for "MS Shell Dlg"), which measures nothing real.
    const QFont desktop = QApplication::font();
    // QFontInfo names the family really in use, QFont the one asked for, so a difference means the
    // font was replaced. The row with the window's font is never skipped.
    if (!windowFont && QFontInfo(desktop).family() != desktop.family() && desktop.family() == "MS Shell Dlg")
        QSKIP("the desktop font is not installed here; a font of another kind stands in");
    // Each tab is brought to the front before measuring, so that its controls are checked in the
    // state the user sees them in.
    for (int tab : {kLetterTab, kCategoryTab}) {
        ShowTab(tab);
        const QStringList faults = tamsel::test::LayoutFaults(page_.get());
        // The faults are joined into one message, one to a line, so a failing run lists every
        // fault of the tab at once.
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
    }
}

// The rows count from the defaults: 5 + 3 is 8, 5 - 4 is 1, and nine clicks down from 5 stop at 1
// instead of reaching -4. For the names, 20 - 2 is 18 and 20 + 5 is 25.
void GeneratorPageTest::countChoosersShowTheirNumber_data()
{
    QTest::addColumn<QByteArray>("arrows");
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("upClicks"); // negative for the down arrow
    QTest::addColumn<QString>("shown");

    QTest::newRow("passes up") << QByteArray(generator_page_names::kPassesArrows)
                               << QByteArray(generator_page_names::kPassesBox) << kLetterTab << 3 << "8";
    QTest::newRow("passes down to 1") << QByteArray(generator_page_names::kPassesArrows)
                                      << QByteArray(generator_page_names::kPassesBox) << kLetterTab << -4 << "1";
    QTest::newRow("passes not below 1") << QByteArray(generator_page_names::kPassesArrows)
                                        << QByteArray(generator_page_names::kPassesBox) << kLetterTab << -9 << "1";
    QTest::newRow("names down") << QByteArray(generator_page_names::kCountArrows)
                                << QByteArray(generator_page_names::kCountBox) << kCategoryTab << -2 << "18";
    QTest::newRow("names up") << QByteArray(generator_page_names::kCountArrows)
                              << QByteArray(generator_page_names::kCountBox) << kCategoryTab << 5 << "25";
}

void GeneratorPageTest::countChoosersShowTheirNumber()
{
    QFETCH(QByteArray, arrows);
    QFETCH(QByteArray, box);
    QFETCH(int, tab);
    QFETCH(int, upClicks);
    QFETCH(QString, shown);
    ShowTab(tab);
    // Arrows and number are two widgets: a spin box takes the clicks and a separate line edit
    // shows the value. The test clicks one and reads the other, which checks the link between
    // them.
    auto* upDown = Control<QSpinBox>(arrows.constData());
    // A quarter and three quarters of the height hit the middle of the upper and the lower arrow:
    // with a height of 20 the clicks land at 5 and 15.
    const QPoint up(upDown->width() / 2, upDown->height() / 4);
    const QPoint down(upDown->width() / 2, upDown->height() * 3 / 4);

    // Clicks one by one, as a user would, so the lower limit is met by single steps and not by
    // setting a value.
    for (int i = 0; i < std::abs(upClicks); ++i)
        QTest::mouseClick(upDown, Qt::LeftButton, {}, upClicks > 0 ? up : down);

    QCOMPARE(Control<QLineEdit>(box.constData())->text(), shown);
    // With a box that takes no typing, the number cannot get past the range of the arrows.
    QVERIFY(Control<QLineEdit>(box.constData())->isReadOnly());
}

void GeneratorPageTest::letterGeneratorDrawsPickedLettersAndClasses_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("genders");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QString>("lettersAfter"); // the letter boxes checked afterwards, and the letters drawn

    // The 24 letters that stay checked once Boy & Girl is among the chosen classes, as Q and X
    // have no such names.
    const QString withoutQX = QStringLiteral("ABCDEFGHIJKLMNOPRSTUVWYZ");
    // One pass over the 24 remaining letters gives 24 names.
    QTest::newRow("all letters, only Boy & Girl, 1 pass") << kAllLetters << QStringList{"Boy & Girl"} << 1 << withoutQX;
    QTest::newRow("only Boy, with Q") << "QB" << QStringList{"Boy"} << 7 << "BQ";
    QTest::newRow("only Girl, with X") << "X" << QStringList{"Girl"} << 3 << "X";
    // Without Boy & Girl, Q and X stay in: 300 passes over 26 letters give 7800 names.
    QTest::newRow("all letters, Boy and Girl, 300 passes")
        << kAllLetters << QStringList{"Boy", "Girl"} << 300 << kAllLetters;
    // Q and X drop out as soon as Boy & Girl is checked, even though Boy and Girl are checked too
    // and have names for them. That leaves 300 times 24, or 7200 names.
    QTest::newRow("all letters, all classes, 300 passes")
        << kAllLetters << QStringList{"Boy", "Girl", "Boy & Girl"} << 300 << withoutQX;
    // Q is unchecked by the same rule and only Z is drawn from, so the 5 passes give 5 names and
    // not 10.
    QTest::newRow("Q with Boy & Girl among the classes") << "QZ" << QStringList{"Girl", "Boy & Girl"} << 5 << "Z";
}

void GeneratorPageTest::letterGeneratorDrawsPickedLettersAndClasses()
{
    QFETCH(QString, letters);
    QFETCH(QStringList, genders);
    QFETCH(int, passes);
    QFETCH(QString, lettersAfter);
    // The rows with all letters rest on the Select All button alone; the others start from a full
    // set and narrow it down.
    Click(generator_page_names::kSelectAllButton);
    if (letters != kAllLetters)
        ChooseLetters(letters);
    ChooseGenders(genders);
    SetCount(generator_page_names::kPassesArrows, passes);

    Click(generator_page_names::kLetterGenerateButton);

    QString marks;
    // Read after Generate, because the click itself may uncheck Q and X.
    for (QChar letter : kAllLetters)
        marks += Control<QCheckBox>(generator_page_names::LetterBox(letter.toLatin1()))->isChecked() ? u'x' : u'.';
    QCOMPARE(marks, MarksOfLetters(lettersAfter));
    const QStringList names = GeneratedNames();
    // Each pass draws one name for each letter still checked, so 7 passes over B and Q give 14
    // names.
    QCOMPARE(names.size(), passes * lettersAfter.size());
    QVERIFY(IsInNameOrder(names));
    for (QChar letter : kAllLetters) {
        // Taking the first character relies on no listed name being empty. The total and the count
        // for each letter together show that the passes are spread evenly over the letters.
        const auto drawn = std::ranges::count_if(names, [letter](const QString& name) { return name[0] == letter; });
        QCOMPARE(drawn, lettersAfter.contains(letter) ? passes : 0);
    }
    // Checks that no name falls outside the chosen classes. It does not ask for each chosen class
    // to turn up, since that is left to chance.
    for (const QString& name : names)
        QVERIFY2(genders.contains(GenderClassOfName(name)), qPrintable(name + ": " + GenderClassOfName(name)));
    QCOMPARE(page_->generatedBy(), 1);
    QVERIFY(fakes_->messageBoxes.shown.empty());
}

void GeneratorPageTest::selectAllChecksQAndXAgain()
{
    // Generating with Boy & Girl is what unchecks Q and X, so this sets up the state that Select
    // All has to undo.
    GenerateLetters(kAllLetters, {"Boy & Girl"}, 1);
    QVERIFY(!Control<QCheckBox>(generator_page_names::LetterBox('Q'))->isChecked());

    Click(generator_page_names::kSelectAllButton);
    QVERIFY(Control<QCheckBox>(generator_page_names::LetterBox('Q'))->isChecked());
    QVERIFY(Control<QCheckBox>(generator_page_names::LetterBox('X'))->isChecked());
    QCOMPARE(GeneratedNames().size(), 24); // the list stays until the next Generate

    // Boy & Girl is still checked, so the rule applies anew at this click and takes Q and X out
    // again.
    Click(generator_page_names::kLetterGenerateButton);
    QVERIFY(!Control<QCheckBox>(generator_page_names::LetterBox('Q'))->isChecked());
    QVERIFY(!Control<QCheckBox>(generator_page_names::LetterBox('X'))->isChecked());
}

void GeneratorPageTest::letterGenerateReplacesEarlierNames()
{
    GenerateLetters("A", {"Boy", "Girl", "Boy & Girl"}, 5);
    ClickName(0);
    // Without a meaning on show here, the check for an empty view at the end would prove nothing.
    QVERIFY(!ReNG()->toPlainText().isEmpty());

    GenerateLetters("K", {"Boy", "Girl", "Boy & Girl"}, 4);

    const QStringList names = GeneratedNames();
    QCOMPARE(names.size(), 4);
    // Names with A left over from the first run would show up here, and the size check before it
    // catches names that were added to the old ones.
    for (const QString& name : names)
        QVERIFY2(name.startsWith(u'K'), qPrintable(name));
    QCOMPARE(ReNG()->toPlainText(), "");
}

void GeneratorPageTest::letterGenerateWithNothingToDraw_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("genders");
    QTest::addColumn<QStringList>("information");

    const QStringList noGender{"Choose at least one gender (Boy, Girl or Boy & Girl) to generate names."};
    QTest::newRow("no letter") << "" << QStringList{"Boy", "Girl", "Boy & Girl"} << QStringList();
    QTest::newRow("no gender") << "AB" << QStringList() << noGender;
    // With no letter checked the page stays silent even if no gender is checked either. The
    // request for a gender comes only when there is a letter to draw for.
    QTest::newRow("neither letter nor gender") << "" << QStringList() << QStringList();
    // Boy & Girl takes both Q and X out, which leaves no letter; the page treats that like the
    // first row and shows no message.
    QTest::newRow("only Q and X with Boy & Girl") << "QX" << QStringList{"Boy & Girl"} << QStringList();
}

// Starts from names of the other generator, one of them selected.
void GeneratorPageTest::letterGenerateWithNothingToDraw()
{
    QFETCH(QString, letters);
    QFETCH(QStringList, genders);
    QFETCH(QStringList, information);
    ListCategories({{"a.txt", "Aaron\r\n"}});
    GenerateFromCategories(3);
    ClickName(1);

    GenerateLetters(letters, genders, 5);

    QCOMPARE(GeneratedNames(), QStringList());
    QCOMPARE(ReNG()->toPlainText(), "");
    // The run counts as one of the letter generator although it drew nothing: the value was 2
    // after the category names above.
    QCOMPARE(page_->generatedBy(), 1);
    QCOMPARE(MessagesOf(Kind::Information), information);
    // The total covers boxes of every kind, so a warning or error beside the expected text would
    // fail here.
    QCOMPARE(fakes_->messageBoxes.shown.size(), std::size_t(information.size()));
}

void GeneratorPageTest::meaningFollowsGenerator_data()
{
    QTest::addColumn<bool>("byLetters");
    QTest::addColumn<bool>("byKeyboard");

    QTest::newRow("letter names, mouse") << true << false;
    QTest::newRow("letter names, keyboard") << true << true;
    // The drawn names are expected to show no meaning even where the dictionary has one: what
    // counts is which generator filled the list, not the name.
    QTest::newRow("drawn dictionary names, mouse") << false << false;
    QTest::newRow("drawn dictionary names, keyboard") << false << true;
}

void GeneratorPageTest::meaningFollowsGenerator()
{
    QFETCH(bool, byLetters);
    QFETCH(bool, byKeyboard);
    if (byLetters) {
        // Three letters in 2 passes give 6 names, as many as the other branch draws, so row 4
        // exists either way.
        GenerateLetters("ABL", {"Boy", "Girl", "Boy & Girl"}, 2);
    } else {
        ListCategories({{"known.txt", "Aaron\r\nLabana\r\nAadi [1]\r\n"}});
        GenerateFromCategories(6);
    }
    const int chosen = byKeyboard ? 1 : 4;

    // The keyboard rows click row 0 first and then press Down to reach row 1. The meaning must
    // thus follow the current row and not only a mouse click.
    ClickName(byKeyboard ? 0 : chosen);
    if (byKeyboard)
        QTest::keyClick(GL(), Qt::Key_Down);

    QCOMPARE(GL()->currentIndex().row(), chosen);
    const QString name = GeneratedNames()[chosen];
    QCOMPARE(ReNG()->toPlainText(), byLetters ? MeaningOf(name) : QString());
    // Looks at the first run of text in the first block, which is where the headword stands.
    if (byLetters) // styled as on the dictionary page: the headword bold
        QCOMPARE(ReNG()->document()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

void GeneratorPageTest::switchingTabsKeepsNames_data()
{
    QTest::addColumn<bool>("byLetters");

    QTest::newRow("letter names, to Generator 2 and back") << true;
    QTest::newRow("drawn names, to Generator 1 and back") << false;
}

void GeneratorPageTest::switchingTabsKeepsNames()
{
    QFETCH(bool, byLetters);
    // Three letters in 3 passes give 9 names and the other branch draws 5, so row 2 can be clicked
    // in both cases.
    if (byLetters) {
        GenerateLetters("CDE", {"Boy", "Girl"}, 3);
    } else {
        ListCategories({{"known.txt", "Aaron\r\nLabana\r\n"}});
        GenerateFromCategories(5);
    }
    ClickName(2);
    const QStringList names = GeneratedNames();
    const QString meaning = ReNG()->toPlainText();

    // Goes to the tab of the generator that did not fill the list.
    ShowTab(byLetters ? kCategoryTab : kLetterTab);
    QCOMPARE(GeneratedNames(), names);
    QCOMPARE(ReNG()->toPlainText(), meaning);
    // Clicked while the other generator's tab is in front: the meaning still depends on who filled
    // the list, not on which tab is open.
    ClickName(0);
    QCOMPARE(ReNG()->toPlainText(), byLetters ? MeaningOf(names[0]) : QString());
    ShowTab(byLetters ? kLetterTab : kCategoryTab);

    QCOMPARE(GeneratedNames(), names);
    QCOMPARE(page_->generatedBy(), byLetters ? 1 : 2);
}

void GeneratorPageTest::categoryListFollowsFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("categories");

    // "txt" has no dot and so no extension, and the extension of "Celtic.txt.bak" is "bak";
    // neither is a list.
    QTest::newRow("sorted, other extensions left out")
        << QStringList{"zulu.txt", "Arabic.txt", "notes.doc", "txt", "Celtic.txt.bak"} << QStringList()
        << QStringList{"Arabic", "zulu"};
    // The extension counts in any case, and the order ignores case too: by character codes "Welsh"
    // would come before "irish".
    QTest::newRow("extension in capitals")
        << QStringList{"Welsh.TXT", "irish.Txt"} << QStringList() << QStringList{"irish", "Welsh"};
    QTest::newRow("two dots keep the first")
        << QStringList{"old.norse.txt"} << QStringList() << QStringList{"old.norse"};
    // The folder is called "b.txt" on purpose: it passes the test on the name and must be left out
    // for being a folder.
    QTest::newRow("folders left out") << QStringList{"a.txt"} << QStringList{"b.txt"} << QStringList{"a"};
    QTest::newRow("empty folder") << QStringList() << QStringList() << QStringList();
}

void GeneratorPageTest::categoryListFollowsFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, categories);
    // Each file holds the same single name, so the draw at the end has a known result whichever
    // file it comes from.
    for (const QString& file : files)
        WriteNameFile(file, "Name\r\n");
    for (const QString& folder : folders)
        QVERIFY(QDir(NameFolder()).mkdir(folder));
    ShowTab(kCategoryTab);

    Click(generator_page_names::kRefreshButton);

    QCOMPARE(Categories(), categories);
    // One dot for each category: a refresh leaves none of them checked.
    QCOMPARE(CategoryMarks(), QString(categories.size(), u'.'));
    // An empty folder offers nothing to draw from, so the rest does not apply to it.
    if (categories.isEmpty())
        return;
    Click(generator_page_names::kCheckAllButton);
    // Shows that a listed name still leads back to its file, for instance "Welsh" to "Welsh.TXT".
    GenerateFromCategories(2);
    QCOMPARE(GeneratedNames(), (QStringList{"Name", "Name"}));
}

void GeneratorPageTest::refreshRelistsUnchecked()
{
    ListCategories({{"a.txt", "Anna\r\n"}, {"b.txt", "Bea\r\n"}});
    GenerateFromCategories(1);
    // Generating has built the pool and cleared the flag; only then does the check at the end show
    // that Refresh sets it.
    QVERIFY(!page_->needReload());
    WriteNameFile("c.txt", "Cara\r\n");
    QVERIFY(QFile::remove(QDir(NameFolder()).filePath("a.txt")));

    Click(generator_page_names::kRefreshButton);

    // The list is built from the folder anew: the deleted file is gone and the added one appears.
    QCOMPARE(Categories(), (QStringList{"b", "c"}));
    QCOMPARE(CategoryMarks(), "..");
    QVERIFY(page_->needReload());
}

void GeneratorPageTest::checkButtonsApplyTheirRule_data()
{
    QTest::addColumn<QString>("before"); // rows clicked before, as marks
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("after");

    QTest::newRow("Check All from none") << "...." << QByteArray(generator_page_names::kCheckAllButton) << "xxxx";
    QTest::newRow("Check All from some") << "x..x" << QByteArray(generator_page_names::kCheckAllButton) << "xxxx";
    QTest::newRow("Check None from some") << ".xx." << QByteArray(generator_page_names::kCheckNoneButton) << "....";
    QTest::newRow("Check None from none") << "...." << QByteArray(generator_page_names::kCheckNoneButton) << "....";
    QTest::newRow("Invert Check from none") << "...." << QByteArray(generator_page_names::kInvertCheckButton) << "xxxx";
    QTest::newRow("Invert Check from all") << "xxxx" << QByteArray(generator_page_names::kInvertCheckButton) << "....";
    QTest::newRow("Invert Check from some") << "x.x." << QByteArray(generator_page_names::kInvertCheckButton) << ".x.x";
}

void GeneratorPageTest::checkButtonsApplyTheirRule()
{
    QFETCH(QString, before);
    QFETCH(QByteArray, button);
    QFETCH(QString, after);
    WriteNameFiles({{"a.txt", "A\r\n"}, {"b.txt", "B\r\n"}, {"c.txt", "C\r\n"}, {"d.txt", "D\r\n"}});
    ShowTab(kCategoryTab);
    Click(generator_page_names::kRefreshButton);
    for (qsizetype row = 0; row < before.size(); ++row) {
        // Rows start unchecked after the refresh, so toggling just the rows marked x produces the
        // wanted start.
        if (before[row] == u'x')
            ToggleCategory(int(row));
    }
    QCOMPARE(CategoryMarks(), before);
    // The clicks on the rows may have set the flag already. Clearing it leaves the button as the
    // only possible cause of the true value below.
    page_->setNeedReload(false);

    Click(button.constData());

    QCOMPARE(CategoryMarks(), after);
    // Holds for "Check None from none" too, where no mark changes: pressing the button is enough
    // to have the files read again.
    QVERIFY(page_->needReload());
}

void GeneratorPageTest::categoryGenerationDrawsPoolLines_data()
{
    QTest::addColumn<NameFiles>("files");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("pool"); // every line that may be drawn; each is, with count 300

    // Empty lines and lines of blanks or tabs are no names, at the start, in the middle and at the
    // end of a file.
    QTest::newRow("blank lines never drawn")
        << NameFiles{{"a.txt", "\r\nAnna\r\n\r\n  \r\n\t\r\nBea\r\n\r\nCara\r\n\r\n"}} << 300
        << QStringList{"Anna", "Bea", "Cara"};
    // A lone CR, a lone LF and the pair CR LF each end a line, and the last line counts without
    // one, so this content holds four names.
    QTest::newRow("lone CR and LF, no final line end")
        << NameFiles{{"a.txt", "Anna\rBea\nCara\r\nDora"}} << 300 << QStringList{"Anna", "Bea", "Cara", "Dora"};
    // Sorted: " Anna Lee ", " Cara  ", "Bea "; only the ends of the whole pool are trimmed.
    QTest::newRow("inner blanks stay, pool ends trimmed")
        << NameFiles{{"a.txt", " Anna Lee \r\nBea \r\n Cara  "}} << 300 << QStringList{"Anna Lee ", " Cara  ", "Bea"};
    QTest::newRow("one name, 20 times") << NameFiles{{"solo.txt", "Solo\r\n"}} << 20 << QStringList{"Solo"};
    QTest::newRow("several files") << NameFiles{{"a.txt", "Anna\r\n"}, {"b.TXT", "Bea\r\n"}} << 300
                                   << QStringList{"Anna", "Bea"};
    // Neither 0xE9 nor 0x80 is valid UTF-8 in these places, so the file is read as Windows-1252
    // and gives the two accented and euro characters expected below.
    QTest::newRow("Windows-1252 bytes") << NameFiles{{"a.txt", "Ren\xE9\r\n\x80uro\r\n"}} << 300
                                        << QStringList{"Ren\u00E9", "\u20ACuro"};
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows: "\xA9e" would be read as one escape.
    QTest::newRow("UTF-8, also beyond Windows-1252") << NameFiles{{"a.txt", "Ren\xC3\xA9"
                                                                            "e\r\nZo\xC3\xAB\r\nMa\xC5\x82gorzata\r\n"}}
                                                     << 300 << QStringList{"Ren\u00E9e", "Zo\u00EB", "Ma\u0142gorzata"};
    // The encoding is settled for each file by itself. Were the lists joined first, the lone 0xEB
    // of b.txt would spoil the reading of a.txt as UTF-8.
    QTest::newRow("UTF-8 and Windows-1252 lists together") << NameFiles{{"a.txt", "Ren\xC3\xA9"
                                                                                  "e\r\n"},
                                                                        {"b.txt", "Zo\xEB\r\n"}}
                                                           << 300 << QStringList{"Ren\u00E9e", "Zo\u00EB"};
    QTest::newRow("no line end at all") << NameFiles{{"a.txt", "Anna"}} << 3 << QStringList{"Anna"};
    // The array keeps the NUL byte within the name, where a plain C string would end. One is taken
    // off its size for the NUL that closes the literal.
    const char binary[] = "\x01\x02\r\nAnna\0Lee\r\n\xFF\xFE";
    // The line of two control bytes is never drawn, while the NUL inside a name stays and the last
    // two bytes are read as Windows-1252.
    QTest::newRow("binary bytes") << NameFiles{{"a.txt", QByteArray(binary, sizeof binary - 1)}} << 300
                                  << QStringList{QStringLiteral("Anna") + QChar(0) + QStringLiteral("Lee"),
                                                 "\u00FF\u00FE"};
}

void GeneratorPageTest::categoryGenerationDrawsPoolLines()
{
    QFETCH(NameFiles, files);
    QFETCH(int, count);
    QFETCH(QStringList, pool);
    ListCategories(files);

    GenerateFromCategories(count);

    const QStringList names = GeneratedNames();
    QCOMPARE(names.size(), count);
    QVERIFY(IsInNameOrder(names));
    for (const QString& name : names)
        QVERIFY2(pool.contains(name), qPrintable('"' + name + '"'));
    // With 300 draws from at most four lines, the chance that some line is never drawn is about 4
    // times 0.75 to the power of 300, or 1e-37. The rows with few draws make no such demand.
    if (count == 300) {
        for (const QString& line : pool)
            QVERIFY2(names.contains(line), qPrintable('"' + line + '"'));
    }
    QCOMPARE(page_->generatedBy(), 2);
    // A finished run clears the flag, so the next Generate may use the same pool.
    QVERIFY(!page_->needReload());
    QVERIFY(fakes_->messageBoxes.shown.empty());
}

void GeneratorPageTest::nameInTwoFilesIsDrawnTwiceAsOften()
{
    // The two files share one name on purpose: the pool keeps both copies and so gives Anna two
    // chances against Bea's one.
    ListCategories({{"a.txt", "Anna\r\nBea\r\n"}, {"b.txt", "Anna\r\n"}});

    GenerateFromCategories(300);

    // Anna stands twice in a pool of three: about 200 of 300, give or take 8.
    const auto annas = GeneratedNames().count(QStringLiteral("Anna"));
    // The bounds lie 40 away from the expected 200, about five times the usual spread. If the
    // second Anna were dropped from the pool, the count would centre on 150, below the lower
    // bound.
    QVERIFY2(annas > 160 && annas < 240, qPrintable(QString::number(annas)));
}

void GeneratorPageTest::poolIsKeptUntilMarksChange_data()
{
    QTest::addColumn<MarkChange>("change");
    QTest::addColumn<QString>("drawn");

    // The only row in which the page may go on with what it read before the file changed.
    QTest::newRow("nothing changed: the old lines") << MarkChange::Nothing << "Old";
    QTest::newRow("mouse unchecks and checks") << MarkChange::UncheckAndCheckByMouse << "New";
    QTest::newRow("space key twice") << MarkChange::SpaceKeyTwice << "New";
    // The single category is checked already, so this row shows that the button causes a new
    // reading even if no mark changes.
    QTest::newRow("Check All") << MarkChange::CheckAll << "New";
    QTest::newRow("Invert Check twice") << MarkChange::InvertTwice << "New";
}

void GeneratorPageTest::poolIsKeptUntilMarksChange()
{
    QFETCH(MarkChange, change);
    QFETCH(QString, drawn);
    ListCategories({{"a.txt", "Old\r\n"}});
    GenerateFromCategories(2);
    QCOMPARE(GeneratedNames(), (QStringList{"Old", "Old"}));
    // Rewritten behind the page's back: from here on "Old" can only come from the pool kept in
    // memory and "New" only from reading the file again.
    WriteNameFile("a.txt", "New\r\n");

    switch (change) {
    case MarkChange::UncheckAndCheckByMouse:
        // Two toggles bring the mark back to where it was, so a page that merely compared marks
        // would see no difference and draw "Old".
        ToggleCategory(0);
        ToggleCategory(0);
        break;
    case MarkChange::SpaceKeyTwice:
        // The space key acts on the current row, which is set through the model here so that no
        // mouse click takes part in the change.
        CList()->setCurrentIndex(CList()->model()->index(0, 0));
        QTest::keyClick(CList(), Qt::Key_Space);
        QTest::keyClick(CList(), Qt::Key_Space);
        break;
    case MarkChange::CheckAll:
        Click(generator_page_names::kCheckAllButton);
        break;
    case MarkChange::InvertTwice:
        Click(generator_page_names::kInvertCheckButton);
        Click(generator_page_names::kInvertCheckButton);
        break;
    default:
        break;
    }
    // In each case the marks end as they began; what differs is only whether somebody touched
    // them.
    QCOMPARE(CategoryMarks(), "x");
    QCOMPARE(page_->needReload(), change != MarkChange::Nothing);
    Click(generator_page_names::kCategoryGenerateButton);

    QCOMPARE(GeneratedNames(), (QStringList{drawn, drawn}));
    QVERIFY(!page_->needReload());
}

void GeneratorPageTest::removedFileIsSkipped()
{
    // Both files are listed and checked first, so b.txt is still among the checked categories when
    // it disappears.
    ListCategories({{"a.txt", "Anna\r\n"}, {"b.txt", "Bea\r\n"}});
    QVERIFY(QFile::remove(QDir(NameFolder()).filePath("b.txt")));

    GenerateFromCategories(4);

    // The remaining list supplies all four names, and the missing file causes no message, unlike
    // one that is there but cannot be read.
    QCOMPARE(GeneratedNames(), (QStringList{"Anna", "Anna", "Anna", "Anna"}));
    QVERIFY(fakes_->messageBoxes.shown.empty());
}

void GeneratorPageTest::unreadableFileIsReported_data()
{
    QTest::addColumn<bool>("tooLarge");

    QTest::newRow("cannot be read") << false;
    QTest::newRow("100 MB") << true;
}

void GeneratorPageTest::unreadableFileIsReported()
{
    QFETCH(bool, tooLarge);
    ListCategories({{"a.txt", "Anna\r\n"}, {"b.txt", "Bea\r\n"}});
    // Growing the file keeps "Bea" at its start, so it is refused for its size and not for its
    // content.
    if (tooLarge)
        QVERIFY(QFile::resize(QDir(NameFolder()).filePath("b.txt"), qint64(100) * 1024 * 1024));
    else if (!MakeUnreadable("b.txt"))
        QSKIP("this system gives no way to make a file this user cannot read");

    GenerateFromCategories(5);

    const QStringList errors = MessagesOf(Kind::Error);
    QCOMPARE(errors.size(), 1);
    // The message has to give the full path, so that the user can find the file among the lists.
    QVERIFY2(errors.first().contains(QDir(NameFolder()).filePath("b.txt")), qPrintable(errors.first()));
    QCOMPARE(fakes_->messageBoxes.shown.size(), std::size_t(1));
    // One unreadable list stops the whole draw: nothing comes from a.txt either, although it is
    // fine.
    QCOMPARE(GeneratedNames(), QStringList());
    QCOMPARE(page_->generatedBy(), 2);
    // The flag is cleared even though reading failed. The next draw reads again because the toggle
    // below changes the marks.
    QVERIFY(!page_->needReload());

    ToggleCategory(1); // leaves only the readable file
    Click(generator_page_names::kCategoryGenerateButton);
    // The second Generate recovers without a refresh, and all five names come from the one list
    // still checked.
    QCOMPARE(GeneratedNames(), (QStringList(5, QStringLiteral("Anna"))));
}

void GeneratorPageTest::emptyPoolIsReported_data()
{
    QTest::addColumn<NameFiles>("files");
    QTest::addColumn<bool>("removeFiles");

    QTest::newRow("empty file") << NameFiles{{"a.txt", ""}} << false;
    QTest::newRow("only blank lines") << NameFiles{{"a.txt", "\r\n  \r\n\t\r\n\n"}, {"b.txt", " "}} << false;
    // Missing files are skipped without a word, so the pool ends up empty and the page reports
    // that no names were found rather than an error.
    QTest::newRow("every file gone") << NameFiles{{"a.txt", "Anna\r\n"}} << true;
}

void GeneratorPageTest::emptyPoolIsReported()
{
    QFETCH(NameFiles, files);
    QFETCH(bool, removeFiles);
    // Listing comes before the removal, as a file that is already gone could not be listed and
    // checked.
    ListCategories(files);
    if (removeFiles) {
        for (const NameFile& file : files)
            QVERIFY(QFile::remove(QDir(NameFolder()).filePath(file.FileName)));
    }

    GenerateFromCategories(20);

    QCOMPARE(GeneratedNames(), QStringList());
    QCOMPARE(MessagesOf(Kind::Information), QStringList{kNoNamesMessage});
    QCOMPARE(fakes_->messageBoxes.shown.size(), std::size_t(1));
    // An empty pool still counts as a run of the category generator, unlike a click with nothing
    // checked.
    QCOMPARE(page_->generatedBy(), 2);
}

void GeneratorPageTest::categoryGenerateWithNothingChecked_data()
{
    QTest::addColumn<bool>("nameIsFile"); // "Name" beside the program is a file, not a folder
    QTest::addColumn<NameFiles>("files");

    QTest::newRow("nothing listed: no Name folder") << false << NameFiles();
    QTest::newRow("nothing listed: Name is a file") << true << NameFiles();
    QTest::newRow("listed, none checked") << false << NameFiles{{"a.txt", "Anna\r\n"}};
}

// Starts from names of the letter generator with a meaning shown.
void GeneratorPageTest::categoryGenerateWithNothingChecked()
{
    QFETCH(bool, nameIsFile);
    QFETCH(NameFiles, files);
    // Clears away the folder the fixture provides, so that each row can set up its own state under
    // that name.
    QVERIFY(QDir(NameFolder()).removeRecursively());
    if (nameIsFile) {
        // Puts a regular file at the very path where the folder is looked for.
        QFile file(NameFolder());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Anna\r\n");
    }
    if (!files.isEmpty()) {
        QVERIFY(QDir(folder_->path()).mkdir("Name"));
        WriteNameFiles(files);
    }
    GenerateLetters("M", {"Girl"}, 3);
    ClickName(0);
    ShowTab(kCategoryTab);
    Click(generator_page_names::kRefreshButton);
    QCOMPARE(Categories().size(), files.size());

    // No category is checked in any of the rows, whether or not some are listed.
    Click(generator_page_names::kCategoryGenerateButton);

    QCOMPARE(GeneratedNames(), QStringList());
    QCOMPARE(ReNG()->toPlainText(), "");
    // The click empties the list and the meaning view but does not count as a run: the value stays
    // at 1 from the letter names, and the files remain to be read.
    QCOMPARE(page_->generatedBy(), 1);
    QVERIFY(page_->needReload());
    QVERIFY(fakes_->messageBoxes.shown.empty());
}

void GeneratorPageTest::saveWritesListedNames_data()
{
    QTest::addColumn<NameFiles>("files"); // drawn from; none: the letter generator's names
    QTest::addColumn<int>("count");

    // With nothing listed the save still goes ahead and turns the earlier file into an empty one.
    QTest::newRow("nothing generated") << NameFiles() << 0;
    QTest::newRow("300 letter names") << NameFiles() << 300;
    // Repeated names are saved as often as they are listed, and sorted as in the list.
    QTest::newRow("300 drawn from three, repeated") << NameFiles{{"a.txt", "Cara\r\nanna\r\nBea\r\n"}} << 300;
    QTest::newRow("one name 20 times") << NameFiles{{"a.txt", "Solo\r\n"}} << 20;
    QTest::newRow("Windows-1252 bytes kept") << NameFiles{{"a.txt", "Ren\xE9\r\n\x80uro\r\n"}} << 10;
}

// Saves twice over an earlier file: each save replaces the whole file.
void GeneratorPageTest::saveWritesListedNames()
{
    QFETCH(NameFiles, files);
    QFETCH(int, count);
    const QString path = folder_->filePath("Generated Names.txt");
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    // Made far longer than the lists saved here, so a save that wrote over the start without
    // cutting the file would leave x's behind.
    earlier.write(QByteArray(20000, 'x'));
    earlier.close();
    if (!files.isEmpty()) {
        ListCategories(files);
        GenerateFromCategories(count);
    } else if (count > 0) {
        GenerateLetters("J", {"Boy", "Girl", "Boy & Girl"}, count);
    }
    QCOMPARE(GeneratedNames().size(), count);

    for (int save = 0; save < 2; ++save) {
        Click(generator_page_names::kSaveButton);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Compared byte by byte with the names as listed, which covers order, repeats, encoding
        // and line ends together.
        QCOMPARE(saved.readAll(), CrLfLines(GeneratedNames()));
    }
    QVERIFY(fakes_->messageBoxes.shown.empty());
}

// Each drawn name is saved as the bytes it was read as, whatever its list's
// encoding.
void GeneratorPageTest::saveKeepsTheBytesOfEachList()
{
    // The same letter group is stored as UTF-8 in one list and as Windows-1252 in the other, so
    // saving everything in one encoding would change one of them. The literal is split to keep the
    // "e" out of the hex escape.
    ListCategories({{"a.txt", "Ren\xC3\xA9"
                              "e\r\n"},
                    {"b.txt", "Zo\xEB\r\n"}});
    GenerateFromCategories(300);
    Click(generator_page_names::kSaveButton);

    QFile saved(folder_->filePath("Generated Names.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    // Each of the 300 lines ends in LF, so the split gives one more, empty piece at the end.
    QCOMPARE(lines.size(), 301);
    // Leaves out that empty last piece. The CR stays on each line and is therefore part of the
    // expected values.
    const QSet<QByteArray> distinct(lines.begin(), lines.end() - 1);
    QCOMPARE(distinct, (QSet<QByteArray>{"Ren\xC3\xA9"
                                         "e\r",
                                         "Zo\xEB\r"}));
}

void GeneratorPageTest::saveReportsUnwritableFolder()
{
    GenerateLetters("T", {"Boy"}, 6);
    ClickName(3);
    const QStringList names = GeneratedNames();
    const QString meaning = ReNG()->toPlainText();
    // Points at a folder that was never made, after the names are generated and one is selected,
    // so that only the save meets it.
    fakes_->folders.programFolder = folder_->filePath("gone/");

    Click(generator_page_names::kSaveButton);

    const QStringList errors = MessagesOf(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("Generated Names.txt"), qPrintable(errors.first()));
    QCOMPARE(fakes_->messageBoxes.shown.size(), std::size_t(1));
    // A failed save must cost the user nothing: the names, the meaning and the selected row are as
    // before the click.
    QCOMPARE(GeneratedNames(), names);
    QCOMPARE(ReNG()->toPlainText(), meaning);
    QCOMPARE(GL()->currentIndex().row(), 3);
}

void GeneratorPageTest::listsOfEveryNameFolder_data()
{
    // Each list holds one name: the list's name, "@", the folder it is in.
    QTest::addColumn<QStringList>("beside");    // lists in the "Name" folder beside the program
    QTest::addColumn<QStringList>("installed"); // lists in share/tamsel/Name of its prefix
    QTest::addColumn<QStringList>("user");      // lists in the user's own folder
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("drawn"); // the names drawn, each once, from every list checked

    QTest::newRow("the user's list is listed beside the shipped ones")
        << QStringList() << QStringList{"Irish", "Welsh"} << QStringList{"Mine"}
        << QStringList{"Irish", "Mine", "Welsh"} << QStringList{"Irish@installed", "Mine@user", "Welsh@installed"};
    // The same name is meant regardless of case: "irish" takes the place of "Irish", appears in
    // the user's spelling, and nothing is drawn from the shipped file.
    QTest::newRow("the user's list wins over a shipped one of the same name")
        << QStringList() << QStringList{"Irish", "Welsh"} << QStringList{"irish"} << QStringList{"irish", "Welsh"}
        << QStringList{"irish@user", "Welsh@installed"};
    QTest::newRow("a portable folder: the lists beside the program")
        << QStringList{"Welsh"} << QStringList() << QStringList() << QStringList{"Welsh"}
        << QStringList{"Welsh@beside"};
    // Lists from the three places form one sorted list, with no grouping by folder.
    QTest::newRow("beside the program and installed together")
        << QStringList{"Welsh"} << QStringList{"Irish"} << QStringList{"Mine"} << QStringList{"Irish", "Mine", "Welsh"}
        << QStringList{"Irish@installed", "Mine@user", "Welsh@beside"};
}

void GeneratorPageTest::listsOfEveryNameFolder()
{
    QFETCH(QStringList, beside);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, user);
    QFETCH(QStringList, categories);
    QFETCH(QStringList, drawn);
    const QString prefix = InstallUnder("usr");
    // The order of these pairs must match `places` below, as the same index picks the folder and
    // the word written into its lists.
    const QList<QPair<QString, QStringList>> folders{{prefix + "/bin/Name", beside},
                                                     {prefix + "/share/tamsel/Name", installed},
                                                     {folder_->filePath("home/.local/share/Korvel/Tamsel/Name"), user}};
    const QStringList places{"beside", "installed", "user"};
    for (qsizetype i = 0; i < folders.size(); ++i) {
        // Made for each place even if it gets no list, so the rows also cover folders that exist
        // but are empty.
        QVERIFY(QDir().mkpath(folders[i].first));
        for (const QString& list : folders[i].second) {
            QFile file(QDir(folders[i].first).filePath(list + ".txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The word after "@" tells which folder a drawn name came from: the list "Irish" under
            // share holds "Irish@installed".
            file.write((list + "@" + places[i] + "\r\n").toLatin1());
        }
    }

    ListAndCheckCategories();
    QCOMPARE(Categories(), categories);
    // With at most three names in the pool, 300 draws practically always bring up each of them.
    GenerateFromCategories(300);

    QStringList names = GeneratedNames();
    // Keeps the first copy of each name and the sorted order, so `drawn` has to be given in name
    // order.
    names.removeDuplicates();
    QCOMPARE(names, drawn);
    QVERIFY(fakes_->messageBoxes.shown.empty());
}

void GeneratorPageTest::missingUserFolderIsMadeEmpty()
{
    InstallUnder("usr");
    const QString userFolder = folder_->filePath("home/.local/share/Korvel/Tamsel/Name");
    // Makes sure that the folder found later is the work of the refresh and not of the setup.
    QVERIFY(!QFileInfo::exists(userFolder));

    Click(generator_page_names::kRefreshButton);

    QVERIFY(QFileInfo(userFolder).isDir());
    QCOMPARE(QDir(userFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(Categories(), QStringList());
    QVERIFY(fakes_->messageBoxes.shown.empty());
    // Every folder made on the way is the user's alone. Windows keeps that in
    // the folders' access lists, which the core's Windows tests check.
    if (QSysInfo::kernelType() == QLatin1String("winnt"))
        return;
    // Starts below "home", which InstallUnder() made itself, and goes through each level the page
    // had to add.
    for (const char* made : {".local", ".local/share", ".local/share/Korvel", ".local/share/Korvel/Tamsel",
                             ".local/share/Korvel/Tamsel/Name"}) {
        // Qt reports the rights of the owner and again those of the current user, here the same
        // person, so both sets are expected. Any right for the group or others would make the
        // values differ.
        QCOMPARE(QFileInfo(folder_->filePath(QStringLiteral("home/") + QLatin1String(made))).permissions(),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser |
                     QFile::ExeUser);
    }
}

// A home that does not exist is never made: the page goes on with the
// shipped lists, without a message.
void GeneratorPageTest::userFolderOfAMissingHomeIsNotMade()
{
    InstallUnder("usr");
    // Has to follow InstallUnder(), which makes the home folder; the fakes go on pointing to the
    // path that is now gone.
    QVERIFY(QDir(folder_->filePath("home")).removeRecursively());

    Click(generator_page_names::kRefreshButton);

    // Checks the home folder itself, since making the user's list folder with its parents would
    // bring it back.
    QVERIFY(!QFileInfo::exists(folder_->filePath("home")));
    QCOMPARE(Categories(), QStringList());
    QVERIFY(fakes_->messageBoxes.shown.empty());
}

void GeneratorPageTest::saveGoesWhereWritable_data()
{
    QTest::addColumn<QString>("programFolder"); // under the fixture's folder
    QTest::addColumn<QString>("documents");     // under the fixture's folder
    QTest::addColumn<bool>("documentsMissing"); // missing until the save
    QTest::addColumn<QString>("savedIn");       // where the file is expected

    // Where the program folder can be written it comes first, although a documents folder exists
    // too.
    QTest::newRow("writable program folder: beside the program, silent") << "usr/bin/"
                                                                         << "Documents/" << false << "usr/bin/";
    QTest::newRow("program folder through a regular file: documents folder, told")
        << "file/bin/"
        << "Documents/" << false << "Documents/";
    // The documents folder does not exist before the click, so the save has to make it before
    // writing.
    QTest::newRow("documents folder missing: made, told") << "file/bin/"
                                                          << "home/Documents/" << true << "home/Documents/";
}

// The program folder through a regular file cannot be written even by root.
void GeneratorPageTest::saveGoesWhereWritable()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, documents);
    QFETCH(bool, documentsMissing);
    QFETCH(QString, savedIn);
    QVERIFY(QDir().mkpath(folder_->filePath("usr/bin")));
    // An ordinary file named "file" is made in every row; the rows whose program folder is
    // "file/bin/" run into it.
    QFile regular(folder_->filePath("file"));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    regular.close();
    if (!documentsMissing)
        QVERIFY(QDir().mkpath(folder_->filePath(documents)));
    // Both folders are redirected before the save, so the row alone decides where the file can go.
    fakes_->folders.programFolder = folder_->filePath(programFolder);
    fakes_->folders.documentsFolder = folder_->filePath(documents);
    GenerateLetters("K", {"Girl"}, 4);

    Click(generator_page_names::kSaveButton);

    const QString saved = folder_->filePath(savedIn + "Generated Names.txt");
    QFile file(saved);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(saved));
    QCOMPARE(file.readAll(), CrLfLines(GeneratedNames()));
    // True only if the row expects the file in the program folder itself; it then decides whether
    // a message is due.
    const bool besideProgram = savedIn == programFolder;
    QCOMPARE(MessagesOf(Kind::Error), QStringList());
    const QStringList told = MessagesOf(Kind::Information);
    QCOMPARE(told.size(), besideProgram ? 0 : 1);
    if (!besideProgram) {
        // The message gives the full path, as the user would otherwise look for the file beside
        // the program.
        QCOMPARE(told.first(), "The program's folder cannot be written, so the names were saved in \"" + saved + "\".");
        // No file, not even an empty one, may be found at the first place that was tried.
        QVERIFY(!QFileInfo::exists(folder_->filePath(programFolder + "Generated Names.txt")));
    }
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in a .cpp file, and its generated code needs to see that
// class.
QTEST_MAIN(GeneratorPageTest)
#include "generator_page_test.moc"
