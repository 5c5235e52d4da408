/*
 * Drives a DictionaryPage through simulated mouse clicks and key presses and compares what its
 * widgets then show with fixed counts, names and meaning texts. Qt Test calls init before and
 * cleanup after each data row, so every row starts with fresh fakes, default search options and a
 * newly shown page of fixed size. The helpers find the page's child widgets by object name, and
 * SearchFor brings the page to a known result before a test acts on it. Tests change the options
 * and the fake folders after the page is built and expect its next action to follow them. Message
 * boxes are read back from the fakes. The expected counts and texts belong to the name tables and
 * must change with them.
 */
#include "core/name_tables.h"
#include "core/origin_categories.h"
#include "fake_desktop.h"
#include "find_child.h"
#include "ordinary_user.h"

#include "core/search.h"
#include "ui/pages/dictionary_page.h"
#include "ui/pages/dictionary_page_names.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <cstdlib>
#include <memory>

namespace dictionary_page_names = tamsel::ui::dictionary_page_names;

using tamsel::test::FakeDesktop;
using tamsel::test::FakeMessageBoxes;
using tamsel::ui::DictionaryPage;

namespace {

// Built from pointer and length, so the code needs no terminating zero.
const QString kListEverything = QLatin1String(tamsel::kListEverythingCode.data(), tamsel::kListEverythingCode.size());
// The meanings as toPlainText returns them, with a line feed between the two lines. They open with
// the name without its number: "Jeffrey [1]" in the list shows "Jeffrey [B] : ...".
const QString kAaronMeaning = QStringLiteral("Aaron [B] : High mountain; exalted\n( Biblical Name )");
const QString kJeffreyMeaning = QStringLiteral("Jeffrey [B] : Peaceful pledge\n( Teutonic Name )");
const QString kFirstOfAllMeaning = QStringLiteral("Aabid [B] : Worshipper, devoted\n( Arabic Name )");

// How a search is set off. Qt reports the main Return key and the keypad's Enter as different key
// codes, so each needs its own data row.
enum class Trigger { Return, KeypadEnter, Button };

// One letter per character of a meaning view: n regular black, b bold black,
// B bold blue, R bold red, ? anything else; "|" between the lines.
QChar StyleCode(const QTextCharFormat& format, const QColor& textColour)
{
    // Checked before the colour, so that text of the right colour and weight still gives "?" when
    // it carries a decoration.
    if (format.fontItalic() || format.fontUnderline() || format.fontStrikeOut())
        return u'?';
    // A format without a foreground brush has no colour of its own and is painted in the view's
    // text colour, so that colour stands in for it.
    const QColor colour = format.foreground().style() == Qt::NoBrush ? textColour : format.foreground().color();
    const bool bold = format.fontWeight() >= QFont::Bold;
    if (colour == QColor(0, 0, 0))
        return bold ? u'b' : u'n';
    // Blue or red text that is not bold falls through to "?", as does any other shade.
    if (bold && colour == QColor(0, 0, 255))
        return u'B';
    if (bold && colour == QColor(255, 0, 0))
        return u'R';
    return u'?';
}

// Walks the document block by block and fragment by fragment. A fragment is a run of one format,
// so its code is repeated for its length: "Aadi " in bold black and "[B]" in bold blue give
// "bbbbbBBB".
QString StyleCodes(const QTextEdit& view)
{
    // The colour the view paints with where a format sets none; StyleCode needs it to judge such
    // text.
    const QColor textColour = view.palette().color(QPalette::Text);
    QString codes;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        // Written before each block but the first, so a meaning of two lines gets one "|", just
        // where its plain text has one line feed.
        if (block != view.document()->begin())
            codes += u'|';
        for (auto it = block.begin(); !it.atEnd(); ++it)
            codes += QString(it.fragment().length(), StyleCode(it.fragment().charFormat(), textColour));
    }
    return codes;
}

// The codes of `text` when the characters after the `styled` ones are all
// regular black.
QString Codes(const QString& styled, const QString& text)
{
    // For "bbbbbBBB" and "Aadi [B] : Beginning\n( Hebrew Name )" the loop starts at index 8 and
    // adds 12 times n for " : Beginning", then "|", then 15 times n for the origin line. The
    // result has as many characters as the text.
    QString codes = styled;
    for (qsizetype i = styled.size(); i < text.size(); ++i)
        codes += text[i] == u'\n' ? u'|' : u'n';
    return codes;
}

// Runs a test in a fresh current directory and goes back afterwards.
class TemporaryCurrentDirectory {
public:
    // previous_ is filled in the initialiser list, before the body changes the current directory;
    // read later, it would hold the temporary path. The current directory belongs to the whole
    // process, so two of these objects must be nested, not overlapped.
    TemporaryCurrentDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(directory_.path()); }
    ~TemporaryCurrentDirectory()
    {
        // Undoes MakeReadOnly. The members are destroyed after this body, and directory_ cannot
        // delete files from a folder its owner may not write to.
        QFile::setPermissions(directory_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Leaves the folder before directory_ removes it, as some platforms refuse to delete the
        // current directory.
        QDir::setCurrent(previous_);
    }

    QString FilePath(const QString& name) const { return directory_.filePath(name); }
    // Takes away the write permission alone. Execute permission has to stay, because without it
    // the folder could not be entered.
    void MakeReadOnly() const { QFile::setPermissions(directory_.path(), QFile::ReadOwner | QFile::ExeOwner); }
    bool IsWritable() const
    {
        // Creates a file instead of reading the permission bits, since root can write whatever the
        // bits say. The probe is deleted again, so the folder is left as it was found.
        QFile probe(FilePath(QStringLiteral("probe")));
        const bool created = probe.open(QIODevice::WriteOnly);
        probe.remove();
        return created;
    }

private:
    QTemporaryDir directory_;
    QString previous_;
};

} // namespace

// Lets a Trigger travel through QTest::addColumn and QFETCH, which store values as meta types. It
// stands at global scope because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Trigger)

class DictionaryPageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test knows init and cleanup by name and does not count them as tests. A slot ending in
    // _data supplies the rows for the slot whose name comes before that suffix.
    void init();
    void cleanup();

    void searchRunsByEnterAndButton_data();
    void searchRunsByEnterAndButton();
    void searchReadsOptionsEachTime();
    void soundsLikeListsNearestFirstUnderTheFilter();
    void soundsLikeSearchesAsTypedWithAutoSearch();
    void typingSearchesOnlyWithAutoSearch_data();
    void typingSearchesOnlyWithAutoSearch();
    void escapeEmptiesSearchBox_data();
    void escapeEmptiesSearchBox();
    void label1DoubleClickPutsListEverythingCode_data();
    void label1DoubleClickPutsListEverythingCode();
    void countLabelClickRecounts();

    void meaningIsStyled_data();
    void meaningIsStyled();
    void arrowKeysShowNextMeaning();
    void copyPutsStyledMeaningOnClipboard();

    void columnChooserKeepsSelectionAndScroll_data();
    void columnChooserKeepsSelectionAndScroll();
    void selectionStaysInViewAcrossColumnCounts_data();
    void selectionStaysInViewAcrossColumnCounts();
    void onlyWholeColumnsShow_data();
    void onlyWholeColumnsShow();
    void meaningScrollsOnlyWhenTooLong_data();
    void meaningScrollsOnlyWhenTooLong();

    void checkSameWritesRepeatedNames_data();
    void checkSameWritesRepeatedNames();
    void checkSameReportsUnwritableFolder();
    void checkSameGoesWhereWritable_data();
    void checkSameGoesWhereWritable();

    void acceleratorsMoveFocus_data();
    void acceleratorsMoveFocus();
    void tabOrderFollowsPage_data();
    void tabOrderFollowsPage();
    void optionsButtonAsksForDialog();

private:
    // Looks the widget up anew at every call, so no pointer outlives the page when cleanup
    // destroys it. page_ must be set.
    template <typename Widget> Widget* Control(const char* name) const
    {
        return tamsel::test::Child<Widget>(page_.get(), name);
    }
    QLineEdit* Find() const { return Control<QLineEdit>(dictionary_page_names::kSearchBox); }
    QListView* List() const { return Control<QListView>(dictionary_page_names::kList); }
    QTextEdit* Mean() const { return Control<QTextEdit>(dictionary_page_names::kMeaning); }
    QLabel* Total() const { return Control<QLabel>(dictionary_page_names::kCount); }
    QString TotalText() const { return Total()->text(); }
    int Rows() const { return List()->model()->rowCount(); }
    QString SelectedName() const;

    void Type(const QString& text) const;
    void SearchFor(const char* method, const QString& text) const;
    void ClickName(const QString& name) const;
    void ClickUpDown(int steps) const;

    // Declared before page_, which is built on it: members are destroyed in reverse order, so the
    // page goes first even if cleanup has not run.
    std::unique_ptr<FakeDesktop> fakes_;
    // The page follows later changes to this object, so it must outlive the page and tests may
    // edit it in place between two searches.
    tamsel::SearchOptions options_;
    std::unique_ptr<DictionaryPage> page_;
};

// Gives an empty string when no row or more than one row is selected, so a stray multiple
// selection fails a comparison just as a missing one does.
QString DictionaryPageTest::SelectedName() const
{
    const QModelIndexList selected = List()->selectionModel()->selectedIndexes();
    return selected.size() == 1 ? selected.first().data().toString() : QString();
}

// Sends one key event per character and does not clear the box first, so the text joins what is
// there. With AutoSearch on, each character sets off a search.
void DictionaryPageTest::Type(const QString& text) const
{
    QTest::keyClicks(Find(), text);
}

// The method is chosen before the text is typed, so that searches made while typing under
// AutoSearch use it too. The final Return runs the search when AutoSearch is off, and also for an
// empty text, which sends no keys.
void DictionaryPageTest::SearchFor(const char* method, const QString& text) const
{
    QTest::mouseClick(Control<QRadioButton>(method), Qt::LeftButton);
    Find()->clear();
    Type(text);
    QTest::keyClick(Find(), Qt::Key_Return);
}

void DictionaryPageTest::ClickName(const QString& name) const
{
    // An exact match is needed because numbered names share their beginning: "Aaron" must not hit
    // "Aaron [1]".
    const QModelIndexList found =
        List()->model()->match(List()->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
    // Ends the whole run. A QVERIFY would merely return from this helper, and the test would go on
    // with whatever had been selected before.
    if (found.isEmpty())
        qFatal("%s is not in the list", qPrintable(name));
    // visualRect is given in viewport coordinates, so the centre of a row scrolled out of view
    // lies outside the viewport and the click would miss it.
    List()->scrollTo(found.first());
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualRect(found.first()).center());
}

// Clicks the up arrow of the column chooser `steps` times, or the down arrow
// -steps times.
void DictionaryPageTest::ClickUpDown(int steps) const
{
    // The two arrows are taken to lie one above the other, so the points sit in the middle of the
    // upper and lower halves: for a height of 20, at 5 and 15.
    auto* upDown = Control<QSpinBox>(dictionary_page_names::kColumnArrows);
    const QPoint up(upDown->width() / 2, upDown->height() / 4);
    const QPoint down(upDown->width() / 2, upDown->height() * 3 / 4);
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::mouseClick(upDown, Qt::LeftButton, {}, steps > 0 ? up : down);
}

void DictionaryPageTest::init()
{
    // The fakes come first because the page's constructor takes the desktop from them.
    fakes_ = std::make_unique<FakeDesktop>();
    // Assigned in place before the page is built, so settings made by an earlier row do not leak
    // into this one.
    options_ = {};
    page_ = std::make_unique<DictionaryPage>(options_, fakes_->desktop);
    // The pixel positions the tests expect, such as 571 for the right edge of the count label,
    // hold for this size.
    page_->resize(585, 500);
    page_->show();
    // Clicks and visualRect need a window that is shown and laid out. If the wait fails here, Qt
    // Test skips the row's test body.
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
}

void DictionaryPageTest::cleanup()
{
    // The page goes before the fakes it was built on.
    page_.reset();
    fakes_.reset();
}

// The rows cover the four methods and the three ways to start a search. An empty firstName stands
// for an empty list, where nothing is selected and no meaning is shown.
void DictionaryPageTest::searchRunsByEnterAndButton_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("meaning");

    QTest::newRow("exact by return") << QByteArray(dictionary_page_names::kExact) << "aaron" << Trigger::Return
                                     << "[ 5 ]"
                                     << "Aaron" << kAaronMeaning;
    // The trailing blank counts: "aaron" finds 5 names, "aaron " finds 4, because plain "Aaron"
    // has no blank after it and drops out, which puts "Aaron [1]" first.
    QTest::newRow("exact with a blank, by button")
        << QByteArray(dictionary_page_names::kExact) << "aaron " << Trigger::Button << "[ 4 ]"
        << "Aaron [1]"
        << "Aaron [B] : Exalted, strong\n( Hebrew Name )";
    QTest::newRow("related by keypad enter")
        << QByteArray(dictionary_page_names::kRelated) << "[1" << Trigger::KeypadEnter << "[ 7765 ]"
        << "Aaden [1]"
        << "Aaden [B] : Fiery one\n( English Name )";
    QTest::newRow("containing text by button")
        << QByteArray(dictionary_page_names::kContain) << "aabid" << Trigger::Button << "[ 4 ]"
        << "Aabid" << kFirstOfAllMeaning;
    QTest::newRow("exact, no letter first")
        << QByteArray(dictionary_page_names::kExact) << "1abc" << Trigger::Return << "[ 0 ]" << QString() << QString();
    QTest::newRow("empty text") << QByteArray(dictionary_page_names::kRelated) << "" << Trigger::Button << "[ 0 ]"
                                << QString() << QString();
    // The code gives the same 44139 names in the same order here under Containing Text and below
    // under Sounds Like, so it bypasses the method.
    QTest::newRow("list everything") << QByteArray(dictionary_page_names::kContain) << kListEverything
                                     << Trigger::Return << "[ 44139 ]"
                                     << "Aabid" << kFirstOfAllMeaning;
    QTest::newRow("sounds like by button")
        << QByteArray(dictionary_page_names::kSoundsLike) << "jeffrey" << Trigger::Button << "[ 165 ]"
        << "Jeffrey [1]" << kJeffreyMeaning;
    QTest::newRow("sounds like, one letter") << QByteArray(dictionary_page_names::kSoundsLike) << "j" << Trigger::Return
                                             << "[ 0 ]" << QString() << QString();
    QTest::newRow("sounds like, list everything")
        << QByteArray(dictionary_page_names::kSoundsLike) << kListEverything << Trigger::Return << "[ 44139 ]"
        << "Aabid" << kFirstOfAllMeaning;
}

void DictionaryPageTest::searchRunsByEnterAndButton()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, text);
    QFETCH(Trigger, trigger);
    QFETCH(QString, count);
    QFETCH(QString, firstName);
    QFETCH(QString, meaning);
    // "labana" leaves a selected row and a meaning behind. Without it, the rows expecting no
    // result would find an already empty page and pass even if the search cleared nothing.
    SearchFor(dictionary_page_names::kRelated, QStringLiteral("labana")); // a full page to start from

    QTest::mouseClick(Control<QRadioButton>(method.constData()), Qt::LeftButton);
    Find()->clear();
    Type(text);
    if (trigger == Trigger::Button)
        QTest::mouseClick(Control<QPushButton>(dictionary_page_names::kSearchButton), Qt::LeftButton);
    else
        QTest::keyClick(Find(), trigger == Trigger::Return ? Qt::Key_Return : Qt::Key_Enter, Qt::NoModifier);

    QCOMPARE(TotalText(), count);
    // The label's right edge stays put however long the count is, from "[ 0 ]" to "[ 44139 ]", so
    // the label has to grow to the left.
    QCOMPARE(Total()->x() + Total()->width(), 571);
    QCOMPARE(SelectedName(), firstName);
    // The current row is checked apart from the selection because arrow keys start from it. An
    // invalid index, the state of an empty list, reports row -1.
    QCOMPARE(List()->currentIndex().row(), firstName.isEmpty() ? -1 : 0);
    QCOMPARE(Mean()->toPlainText(), meaning);
}

void DictionaryPageTest::searchReadsOptionsEachTime()
{
    SearchFor(dictionary_page_names::kExact, QStringLiteral("aaron"));
    QCOMPARE(TotalText(), "[ 5 ]");

    // Changed behind the page's back, with no signal. The next Return has to find the new values
    // by itself, and the text in the box is still "aaron".
    options_.BoyOn = options_.GirlOn = options_.BoyGirlOn = false;
    QTest::keyClick(Find(), Qt::Key_Return);
    QCOMPARE(TotalText(), "[ 0 ]");
    QCOMPARE(Mean()->toPlainText(), "");

    SearchFor(dictionary_page_names::kExact, kListEverything); // lists every name whatever the filter
    QCOMPARE(TotalText(), "[ 44139 ]");
}

// The list keeps the closeness order rather than the name order, and the
// gender and origin filter applies.
void DictionaryPageTest::soundsLikeListsNearestFirstUnderTheFilter()
{
    SearchFor(dictionary_page_names::kSoundsLike, QStringLiteral("jeffrey"));
    QStringList first;
    // The 165 results are more than enough for these 15 rows, so each index is valid.
    for (int row = 0; row < 15; ++row)
        first << List()->model()->index(row, 0).data().toString();
    QVERIFY(first.contains("Geoffrey [1]"));
    QVERIFY(first.contains("Jeffery [1]"));
    // In name order "Geoffrey [1]" would come before "Jeffrey [3]". The smaller index for the
    // latter shows that the list is ordered by closeness.
    QVERIFY(first.indexOf("Jeffrey [3]") < first.indexOf("Geoffrey [1]"));

    options_.GirlOn = false;
    options_.CategoryOn.fill(false);
    // The caption's category serves as the index into CategoryOn, which leaves one origin switched
    // on. The lookup result is dereferenced directly, so the caption must be one the categories
    // know.
    options_.CategoryOn[static_cast<std::size_t>(*tamsel::FindCategoryByCaption("English Name"))] = true;
    QTest::keyClick(Find(), Qt::Key_Return);
    QCOMPARE(TotalText(), "[ 20 ]"); // of the 165 names heard like "jeffrey"
    // The list shows names alone, so the origin is fetched from the entry of each name. It is
    // stored with brackets, unlike the caption given to the filter.
    for (int row = 0; row < Rows(); ++row)
        QCOMPARE(tamsel::FindEntryOfName(List()->model()->index(row, 0).data().toString().toStdString())->Origin,
                 "( English Name )");
}

void DictionaryPageTest::soundsLikeSearchesAsTypedWithAutoSearch()
{
    options_.AutoSearch = true;
    QTest::mouseClick(Control<QRadioButton>(dictionary_page_names::kSoundsLike), Qt::LeftButton);
    Type(QStringLiteral("j"));
    QCOMPARE(TotalText(), "[ 0 ]"); // a lone letter names no sound
    // Added to the "j" already in the box, so the last search is for "jeffrey" and gives the same
    // 165 names as a search by button.
    Type(QStringLiteral("effrey"));
    QCOMPARE(TotalText(), "[ 165 ]"); // every name heard alike
    QCOMPARE(Mean()->toPlainText(), kJeffreyMeaning);

    QTest::mouseDClick(Control<QLabel>(dictionary_page_names::kSearchLabel), Qt::LeftButton);
    QCOMPARE(Find()->text(), kListEverything);
    QCOMPARE(TotalText(), "[ 44139 ]");
}

void DictionaryPageTest::typingSearchesOnlyWithAutoSearch_data()
{
    QTest::addColumn<bool>("autoSearch");
    QTest::addColumn<QStringList>("countAfterEachKey");

    // The blank after the bracket tells the states apart: "[ 0 ] " is the text the page starts
    // with, while a search that finds nothing writes "[ 0 ]". Keeping the blank after every key
    // proves that no search ran.
    QTest::newRow("auto search off") << false << QStringList{"[ 0 ] ", "[ 0 ] ", "[ 0 ] ", "[ 0 ] ", "[ 0 ] "};
    // The counts for "a", "aa", "aar", "aaro" and "aaron", each text narrowing the one before. No
    // method is clicked in this test, so they rest on the one chosen when the page opens.
    QTest::newRow("auto search on") << true << QStringList{"[ 5624 ]", "[ 188 ]", "[ 61 ]", "[ 7 ]", "[ 5 ]"};
}

void DictionaryPageTest::typingSearchesOnlyWithAutoSearch()
{
    QFETCH(bool, autoSearch);
    QFETCH(QStringList, countAfterEachKey);
    options_.AutoSearch = autoSearch;

    const QString typed = QStringLiteral("aaron");
    for (qsizetype i = 0; i < typed.size(); ++i) {
        QTest::keyClick(Find(), typed[i].toLatin1());
        QCOMPARE(TotalText(), countAfterEachKey[i]);
    }
    QCOMPARE(Mean()->toPlainText(), autoSearch ? kAaronMeaning : QString());

    // Return works in both modes, and with AutoSearch on, repeating the search must change
    // nothing.
    QTest::keyClick(Find(), Qt::Key_Return);
    QCOMPARE(TotalText(), "[ 5 ]");
    QCOMPARE(Mean()->toPlainText(), kAaronMeaning);
}

void DictionaryPageTest::escapeEmptiesSearchBox_data()
{
    QTest::addColumn<bool>("autoSearch");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("meaning");

    // With AutoSearch off, Escape touches the box alone, so the 5 results and the meaning stay.
    // With it on, the emptied box is searched at once, which clears the list and writes "[ 0 ]"
    // without a trailing blank.
    QTest::newRow("auto search off: results stay") << false << "[ 5 ]" << kAaronMeaning;
    QTest::newRow("auto search on: empty search") << true << "[ 0 ]"
                                                  << "";
}

void DictionaryPageTest::escapeEmptiesSearchBox()
{
    QFETCH(bool, autoSearch);
    QFETCH(QString, count);
    QFETCH(QString, meaning);
    options_.AutoSearch = autoSearch;
    SearchFor(dictionary_page_names::kExact, QStringLiteral("aaron"));

    QTest::keyClick(Find(), Qt::Key_Escape);

    QCOMPARE(Find()->text(), "");
    QCOMPARE(TotalText(), count);
    QCOMPARE(Rows(), autoSearch ? 0 : 5);
    QCOMPARE(Mean()->toPlainText(), meaning);
}

void DictionaryPageTest::label1DoubleClickPutsListEverythingCode_data()
{
    QTest::addColumn<bool>("autoSearch");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("meaning");

    // The trailing blank is that of the starting text: the code has been put in the box, but
    // nothing has been searched.
    QTest::newRow("auto search off: only the box") << false << "[ 0 ] " << QString();
    QTest::newRow("auto search on: every name") << true << "[ 44139 ]" << kFirstOfAllMeaning;
}

void DictionaryPageTest::label1DoubleClickPutsListEverythingCode()
{
    QFETCH(bool, autoSearch);
    QFETCH(QString, count);
    QFETCH(QString, meaning);
    options_.AutoSearch = autoSearch;

    QTest::mouseDClick(Control<QLabel>(dictionary_page_names::kSearchLabel), Qt::LeftButton);

    QCOMPARE(Find()->text(), kListEverything);
    QCOMPARE(TotalText(), count);
    QCOMPARE(Mean()->toPlainText(), meaning);
    QCOMPARE(Total()->x() + Total()->width(), 571);
}

void DictionaryPageTest::countLabelClickRecounts()
{
    // The click writes the count anew from the empty list, and the lost trailing blank is the
    // visible sign of it.
    QCOMPARE(TotalText(), "[ 0 ] ");
    QTest::mouseClick(Total(), Qt::LeftButton);
    QCOMPARE(TotalText(), "[ 0 ]");
    QCOMPARE(Total()->x() + Total()->width(), 571);
}

void DictionaryPageTest::meaningIsStyled_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meaning");
    // Characters after these are expected in regular black, as Codes fills them in. The bold part
    // includes the blank after the first word, so "Aadi " takes five b.
    QTest::addColumn<QString>("styled"); // codes of the leading styled characters, as StyleCodes writes them

    QTest::newRow("Aadi [1]: blue boy tag") << "Labana"
                                            << "Aadi [1]"
                                            << "Aadi [B] : Beginning\n( Hebrew Name )"
                                            << "bbbbbBBB";
    QTest::newRow("Aadi [2]: red girl tag") << "Labana"
                                            << "Aadi [2]"
                                            << "Aadi [G] : The beginning, first, or primordial\n( Indian Name )"
                                            << "bbbbbRRR";
    // The two tags stand side by side and must be coloured separately. The other rows click
    // "Labana" first because it holds both colours, so leftover formatting would show.
    QTest::newRow("Labana: both tags") << "Dumisani"
                                       << "Labana"
                                       << "Labana [B][G] : The moon, whiteness, frankincense\n( Biblical Name )"
                                       << "bbbbbbbBBBRRR";
    // The tag test respects case: "[g]" is made bold but stays black.
    QTest::newRow("Joyanna [1]: small g stays black") << "Labana"
                                                      << "Joyanna [1]"
                                                      << "Joyanna [B][g] : Rejoicing\n( English Name )"
                                                      << "bbbbbbbbBBBbbb";
    // Bold runs for three characters from the opening bracket, whatever the word: after the 10
    // regular ones of " : Praise " come "[Go" in bold, while "d]" is regular again.
    QTest::newRow("Dumisani: bracketed word") << "Labana"
                                              << "Dumisani"
                                              << "Dumisani [B] : Praise [God]\n( Zulu Name )"
                                              << "bbbbbbbbbBBBnnnnnnnnnnbbb";
    // Bold ends at the first blank, so "Ka " is bold and "Nawg " is regular.
    QTest::newRow("Ka Nawg: first word only") << "Labana"
                                              << "Ka Nawg"
                                              << "Ka Nawg [G] : Birds\n( Burmese Name )"
                                              << "bbbnnnnnRRR";
    QTest::newRow("Plantagenet [2]: no tag") << "Labana"
                                             << "Plantagenet [2]"
                                             << "Plantagenet : \n( Shakespearean Name )"
                                             << "bbbbbbbbbbbb";
}

void DictionaryPageTest::meaningIsStyled()
{
    QFETCH(QString, previous);
    QFETCH(QString, name);
    QFETCH(QString, meaning);
    QFETCH(QString, styled);
    // Lists every name, so both names of any row can be clicked without a new search between them.
    SearchFor(dictionary_page_names::kExact, kListEverything);

    ClickName(previous); // its styling must leave no trace
    ClickName(name);

    QCOMPARE(SelectedName(), name);
    QCOMPARE(Mean()->toPlainText(), meaning);
    // Compared after the plain text, so a difference here is one of styling and not of wording.
    QCOMPARE(StyleCodes(*Mean()), Codes(styled, meaning));
    // family returns the family that was asked for, so this holds even where that font is not
    // installed. pixelSize would be -1 if the size had been set in points.
    QCOMPARE(Mean()->document()->defaultFont().family(), "Arial");
    QCOMPARE(Mean()->document()->defaultFont().pixelSize(), 13);
    // Formatting and copying both work on ranges of text. Afterwards nothing may look selected,
    // and the cursor must be back at the start.
    QVERIFY(!Mean()->textCursor().hasSelection());
    QCOMPARE(Mean()->textCursor().position(), 0);
}

void DictionaryPageTest::arrowKeysShowNextMeaning()
{
    SearchFor(dictionary_page_names::kExact, QStringLiteral("aaron"));
    // The search was made from the search box, so the list is given the focus before it gets the
    // arrow keys.
    List()->setFocus();

    // Moves from row 0, which the search made current, to row 1. The meaning has to follow the
    // keyboard as it follows a click.
    QTest::keyClick(List(), Qt::Key_Down);
    QCOMPARE(SelectedName(), "Aaron [1]");
    QCOMPARE(Mean()->toPlainText(), "Aaron [B] : Exalted, strong\n( Hebrew Name )");
    QCOMPARE(StyleCodes(*Mean()), Codes("bbbbbbBBB", Mean()->toPlainText()));

    QTest::keyClick(List(), Qt::Key_Up);
    QCOMPARE(SelectedName(), "Aaron");
    QCOMPARE(Mean()->toPlainText(), kAaronMeaning);
}

void DictionaryPageTest::copyPutsStyledMeaningOnClipboard()
{
    SearchFor(dictionary_page_names::kExact, QStringLiteral("labana"));
    // Emptied first, so that content from an earlier test cannot make this one pass.
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(Control<QPushButton>(dictionary_page_names::kCopyButton), Qt::LeftButton);

    // The clipboard owns this object, so the pointer is used before anything else is copied.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), "Labana [B][G] : The moon, whiteness, frankincense\n( Biblical Name )");
    QVERIFY(copied->hasHtml());
    // Blue for "[B]" and red for "[G]": the colours have to reach the HTML form, since the plain
    // text form cannot carry them.
    QVERIFY(copied->html().contains("#0000ff"));
    QVERIFY(copied->html().contains("#ff0000"));
    QVERIFY(!Mean()->textCursor().hasSelection());
    QCOMPARE(Mean()->textCursor().position(), 0);
}

void DictionaryPageTest::columnChooserKeepsSelectionAndScroll_data()
{
    // The chooser starts at 3 and stops at 0 and 6: five clicks up would give 8 and stay at 6,
    // five down would give -2 and stay at 0. With 0 the names form one list that scrolls
    // vertically, with 1 to 6 they form columns that scroll sideways.
    QTest::addColumn<int>("steps"); // up-arrow clicks, negative for the down arrow
    QTest::addColumn<int>("columns");

    QTest::newRow("untouched: 3 at start") << 0 << 3;
    QTest::newRow("down to 0: one vertical list") << -3 << 0;
    QTest::newRow("down to 1") << -2 << 1;
    QTest::newRow("up to 6") << 3 << 6;
    QTest::newRow("past the top stays at 6") << 5 << 6;
    QTest::newRow("past the bottom stays at 0") << -5 << 0;
}

void DictionaryPageTest::columnChooserKeepsSelectionAndScroll()
{
    QFETCH(int, steps);
    QFETCH(int, columns);
    SearchFor(dictionary_page_names::kExact, QStringLiteral("a"));
    // Row 2000 of 5,624 lies far from the start, so a view that jumps back to the top would lose
    // it. The index stays usable because no new search changes the model while it is held.
    const QModelIndex chosen = List()->model()->index(2000, 0);
    List()->scrollTo(chosen);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualRect(chosen).center());
    const QString meaning = Mean()->toPlainText();

    ClickUpDown(steps);

    QCOMPARE(Control<QLineEdit>(dictionary_page_names::kColumnBox)->text(), QString::number(columns));
    QCOMPARE(List()->currentIndex().row(), 2000);
    QCOMPARE(SelectedName(), chosen.data().toString());
    QCOMPARE(Mean()->toPlainText(), meaning);
    // The whole rectangle must be inside, so a row cut off at the edge fails.
    QVERIFY(List()->viewport()->rect().contains(List()->visualRect(chosen)));
    // Rows out of view still have a rectangle, with coordinates outside the viewport, so the
    // layout can be measured at the first rows while the view stands near row 2000.
    const QRect first = List()->visualRect(List()->model()->index(0, 0));
    const QRect second = List()->visualRect(List()->model()->index(1, 0));
    QCOMPARE(second.x(), first.x()); // filled from top to bottom
    QVERIFY(second.y() > first.y());
    if (columns == 0) {
        QVERIFY(List()->verticalScrollBar()->maximum() > 0);
        QCOMPARE(List()->horizontalScrollBar()->maximum(), 0);
        return;
    }
    QVERIFY(List()->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(List()->verticalScrollBar()->maximum(), 0);
    // Looks for the first row with another x, which is the top of the second column. A horizontal
    // range above zero has just been checked, so there is a second column and the loop ends.
    int nextColumnRow = 1;
    while (List()->visualRect(List()->model()->index(nextColumnRow, 0)).x() == first.x())
        ++nextColumnRow;
    const QRect nextColumn = List()->visualRect(List()->model()->index(nextColumnRow, 0));
    // Whole-number division: a viewport 500 pixels wide with 3 columns would give 166 for each.
    QCOMPARE(nextColumn.x() - first.x(), List()->viewport()->width() / columns);
    QCOMPARE(nextColumn.y(), first.y());
}

void DictionaryPageTest::selectionStaysInViewAcrossColumnCounts_data()
{
    QTest::addColumn<int>("row"); // of the 5,624 names found for "a"
    // The first count is set before the name is clicked; the view must keep the name through each
    // of the others.
    QTest::addColumn<QList<int>>("columnCounts");

    QTest::newRow("deep name, 6 to 0") << 3000 << QList<int>{6, 0};
    QTest::newRow("deep name, 6 to 1 to 0") << 3000 << QList<int>{6, 1, 0};
    QTest::newRow("deep name, 0 to 6 to 2") << 3000 << QList<int>{0, 6, 2};
    QTest::newRow("last name, 6 to 0 to 4") << 5623 << QList<int>{6, 0, 4};
    QTest::newRow("first name, 0 to 6") << 0 << QList<int>{0, 6};
    // Rows count from zero, so 29 is the thirtieth name. It stands at the lower edge of a column,
    // where a row is easily cut off.
    QTest::newRow("column's last row, 5 to 1") << 29 << QList<int>{5, 1};
}

void DictionaryPageTest::selectionStaysInViewAcrossColumnCounts()
{
    QFETCH(int, row);
    QFETCH(QList<int>, columnCounts);
    SearchFor(dictionary_page_names::kExact, QStringLiteral("a"));
    auto* columns = Control<QSpinBox>(dictionary_page_names::kColumnArrows);
    // takeFirst also removes the count from the list, so the loop below runs over the later ones.
    // The list is this run's own copy, and the data row is left as it was.
    columns->setValue(columnCounts.takeFirst());
    const QModelIndex chosen = List()->model()->index(row, 0);
    ClickName(chosen.data().toString());

    for (int count : columnCounts) {
        columns->setValue(count);
        // Checked after every change and not just at the end, since a later count could bring back
        // a row lost on the way.
        QVERIFY2(List()->viewport()->rect().contains(List()->visualRect(chosen)),
                 qPrintable(QString("%1 columns").arg(count)));
        QCOMPARE(SelectedName(), chosen.data().toString());
    }
}

void DictionaryPageTest::onlyWholeColumnsShow_data()
{
    QTest::addColumn<int>("columns");
    // 0 is left out because a single vertical list has no next column.
    for (int columns = 1; columns <= 6; ++columns)
        QTest::addRow("%d", columns) << columns;
}

// The name at the top of the column after the last one in view must lie
// wholly outside the view, not show as a sliver at its right edge.
void DictionaryPageTest::onlyWholeColumnsShow()
{
    QFETCH(int, columns);
    SearchFor(dictionary_page_names::kExact, QStringLiteral("a"));
    Control<QSpinBox>(dictionary_page_names::kColumnArrows)->setValue(columns);
    const int firstX = List()->visualRect(List()->model()->index(0, 0)).x();
    // Measures the rows per column instead of assuming a number, as it depends on font and style.
    int rowsPerColumn = 1;
    while (List()->visualRect(List()->model()->index(rowsPerColumn, 0)).x() == firstX)
        ++rowsPerColumn;

    // With 3 columns of 20 rows, row 59 would be the last in view and row 60 the top of the next
    // column. This counts on the view still standing at the start, where the search selects row 0.
    const QRect lastInView = List()->visualRect(List()->model()->index(columns * rowsPerColumn - 1, 0));
    const QRect nextColumn = List()->visualRect(List()->model()->index(columns * rowsPerColumn, 0));
    // Viewport pixels run from 0 to width - 1, so a left edge equal to the width is already
    // outside, while a right edge must stay below it.
    QVERIFY2(nextColumn.left() >= List()->viewport()->width(), qPrintable(QString::number(nextColumn.left())));
    QVERIFY(lastInView.right() < List()->viewport()->width());
}

void DictionaryPageTest::meaningScrollsOnlyWhenTooLong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("scrolls");

    QTest::newRow("503 characters") << "Brysen [2]" << true;
    QTest::newRow("one line") << "Aaron" << false;
    QTest::newRow("two lines of tags") << "Labana" << false;
}

void DictionaryPageTest::meaningScrollsOnlyWhenTooLong()
{
    QFETCH(QString, name);
    QFETCH(bool, scrolls);
    SearchFor(dictionary_page_names::kExact, name);
    // A search can find several names, so the wanted one is clicked to be sure that its meaning is
    // shown.
    ClickName(name);

    QCOMPARE(Mean()->verticalScrollBar()->isVisible(), scrolls);
    if (scrolls) {
        // The last line, the origin line, can be scrolled into view.
        Mean()->verticalScrollBar()->setValue(Mean()->verticalScrollBar()->maximum());
        // A cursor made from a block stands at the block's start, and cursorRect is given in
        // viewport coordinates, so it has to be read after scrolling.
        const QTextBlock last = Mean()->document()->lastBlock();
        const QRect lastLine = Mean()->cursorRect(QTextCursor(last));
        QVERIFY(Mean()->viewport()->rect().contains(lastLine));
    }
}

void DictionaryPageTest::checkSameWritesRepeatedNames_data()
{
    QTest::addColumn<QString>("text");

    // None of the rows holds a name twice, so each expects an empty file. Even the full list has
    // no repeats, because names that would be equal carry numbers.
    QTest::newRow("no result") << "";
    QTest::newRow("one result") << "labana";
    QTest::newRow("every name, none twice") << kListEverything;
}

void DictionaryPageTest::checkSameWritesRepeatedNames()
{
    QFETCH(QString, text);
    TemporaryCurrentDirectory folder;
    // A file with content is put in place first, so a size of 0 at the end shows that the old text
    // was replaced and not kept or added to. It is closed before the page writes to the same path.
    QFile earlier(folder.FilePath("Same.txt"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("left from before\r\n");
    earlier.close();
    SearchFor(dictionary_page_names::kExact, text);

    QTest::mouseDClick(Control<QLabel>(dictionary_page_names::kMeaningLabel), Qt::LeftButton);

    QFile same(folder.FilePath("Same.txt"));
    QVERIFY(same.exists());
    QCOMPARE(same.size(), 0);
    // A successful save into the current folder is silent, so not even an information box may
    // appear.
    QVERIFY(fakes_->messageBoxes.shown.empty());
}

void DictionaryPageTest::checkSameReportsUnwritableFolder()
{
    // Root writes into read-only folders: as root, the test runs again as an
    // ordinary user.
    if (tamsel::test::RunsAsRoot()) {
        const tamsel::test::ChildRun run = tamsel::test::RunAsOrdinaryUser(QTest::currentTestFunction());
        // The second run reports in its own output, so that output is passed on as the failure
        // message.
        QVERIFY2(run.Passed, qPrintable(run.Output));
        return;
    }
    TemporaryCurrentDirectory folder;
    folder.MakeReadOnly();
    // Confirms the precondition: if the folder could still be written, the page would rightly
    // report no error.
    QVERIFY(!folder.IsWritable());
    SearchFor(dictionary_page_names::kExact, QStringLiteral("aaron"));

    QTest::mouseDClick(Control<QLabel>(dictionary_page_names::kMeaningLabel), Qt::LeftButton);

    const QStringList errors = fakes_->messageBoxes.TextsOf(FakeMessageBoxes::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("Same.txt"), qPrintable(errors.first()));
    // Counts boxes of every kind, so the error may not come with a second message.
    QCOMPARE(fakes_->messageBoxes.shown.size(), std::size_t{1});
    // A failed save must leave the search result, the selection and the meaning as they were.
    QCOMPARE(Rows(), 5);
    QCOMPARE(SelectedName(), "Aaron");
    QCOMPARE(Mean()->toPlainText(), kAaronMeaning);
}

void DictionaryPageTest::checkSameGoesWhereWritable_data()
{
    QTest::addColumn<QString>("current"); // the current folder, under a temporary one
    QTest::addColumn<QString>("savedIn");

    QTest::newRow("writable current folder: there, silent") << "work/"
                                                            << "work/";
    // "file" is made as a regular file, so "file/work/" can neither exist nor be created, and the
    // save has to turn to the documents folder.
    QTest::newRow("current folder through a regular file: documents folder, told") << "file/work/"
                                                                                   << "Documents/";
}

// A current folder through a regular file cannot be written even by root.
void DictionaryPageTest::checkSameGoesWhereWritable()
{
    QFETCH(QString, current);
    QFETCH(QString, savedIn);
    QTemporaryDir root;
    // "Documents" is not created here, so finding the file in it at the end means that the folder
    // came into being during the save.
    QVERIFY(QDir(root.path()).mkdir("work"));
    QFile regular(root.filePath("file"));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    regular.close();
    // Set after the page was built, so the page has to ask for the folders when it saves. The
    // closing slashes matter because the file name is appended directly to the folder.
    fakes_->folders.currentFolder = root.filePath(current);
    fakes_->folders.documentsFolder = root.filePath("Documents/");
    SearchFor(dictionary_page_names::kExact, QStringLiteral("aaron"));

    QTest::mouseDClick(Control<QLabel>(dictionary_page_names::kMeaningLabel), Qt::LeftButton);

    const QString saved = root.filePath(savedIn + "Same.txt");
    QVERIFY2(QFileInfo(saved).isFile(), qPrintable(saved));
    QCOMPARE(fakes_->messageBoxes.TextsOf(FakeMessageBoxes::Kind::Error), QStringList());
    const QStringList told = fakes_->messageBoxes.TextsOf(FakeMessageBoxes::Kind::Information);
    // Saving elsewhere is no error but must be told, with the full path, or the user would look in
    // the wrong folder.
    if (savedIn == current)
        QCOMPARE(told, QStringList());
    else
        QCOMPARE(told,
                 QStringList{"The current folder cannot be written, so the names were saved in \"" + saved + "\"."});
}

void DictionaryPageTest::acceleratorsMoveFocus_data()
{
    // Each key is the letter after the "&" in the row's name, pressed together with Alt.
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("focused");

    QTest::newRow("&Name to Search") << Qt::Key_N << dictionary_page_names::kSearchBox;
    QTest::newRow("Name(s) &Found") << Qt::Key_F << dictionary_page_names::kList;
    QTest::newRow("Name &Meaning") << Qt::Key_M << dictionary_page_names::kMeaning;
    QTest::newRow("Num&ber of Column") << Qt::Key_B << dictionary_page_names::kColumnArrows;
    QTest::newRow("Sounds &Like") << Qt::Key_L << dictionary_page_names::kSoundsLike;
}

void DictionaryPageTest::acceleratorsMoveFocus()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, focused);
    page_->activateWindow();
    // Shortcuts and focus work in the active window, and being exposed is not enough for that.
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    // The copy button is the target of no row, so an accelerator that does nothing leaves the
    // focus there and fails.
    Control<QPushButton>(dictionary_page_names::kCopyButton)->setFocus();

    QTest::keyClick(page_.get(), key, Qt::AltModifier);

    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // True for Sounds Like: its accelerator must choose the method as well as focus it. The check
    // is repeated for a while because the button is checked when the animated click ends.
    if (auto* method = qobject_cast<QRadioButton*>(QApplication::focusWidget()))
        QTRY_VERIFY(method->isChecked()); // a press animates its click
}

void DictionaryPageTest::tabOrderFollowsPage_data()
{
    QTest::addColumn<QByteArray>("method");

    // Of the four methods only the chosen one is a tab stop.
    QTest::newRow("Exact chosen") << QByteArray(dictionary_page_names::kExact);
    QTest::newRow("Related chosen") << QByteArray(dictionary_page_names::kRelated);
    QTest::newRow("Containing Text chosen") << QByteArray(dictionary_page_names::kContain);
    QTest::newRow("Sounds Like chosen") << QByteArray(dictionary_page_names::kSoundsLike);
}

void DictionaryPageTest::tabOrderFollowsPage()
{
    QFETCH(QByteArray, method);
    page_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    // The click chooses the method and can move the focus, so the focus is put on the search box
    // afterwards as the fixed starting point.
    QTest::mouseClick(Control<QRadioButton>(method.constData()), Qt::LeftButton);
    Find()->setFocus();

    // As the controls stand on screen.
    const QStringList expected{dictionary_page_names::kSearchBox,     dictionary_page_names::kSearchButton,
                               dictionary_page_names::kOptionsButton, QString::fromLatin1(method),
                               dictionary_page_names::kColumnBox,     dictionary_page_names::kColumnArrows,
                               dictionary_page_names::kList,          dictionary_page_names::kMeaning,
                               dictionary_page_names::kCopyButton,    dictionary_page_names::kSearchBox};
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Bounded by the expected length, so a wrong order cannot loop for ever. The last step must
    // come back to the search box, which shows that the nine stops form a closed ring.
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }

    QCOMPARE(visited, expected);
}

void DictionaryPageTest::optionsButtonAsksForDialog()
{
    // The spy is connected before the click, as it does not see earlier signals. One click must
    // ask exactly once.
    QSignalSpy asked(page_.get(), &DictionaryPage::searchOptionsRequested);
    QTest::mouseClick(Control<QPushButton>(dictionary_page_names::kOptionsButton), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
}

// Creates the QApplication that widgets need and runs the test slots. The moc output is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(DictionaryPageTest)
#include "dictionary_page_test.moc"
