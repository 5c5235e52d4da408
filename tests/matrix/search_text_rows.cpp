/*
 * Puts awkward texts into the dictionary's search box: very long ones, control characters and
 * letters outside ASCII. One fixture runs the text through the four search methods in turn, and
 * the counts are joined into a single line to compare with the row's message. At the end no
 * message box may have been shown, and the search box must still hold the text.
 */
#include "dictionary_fixture.h"
#include "matrix_helpers.h"
#include "matrix_test.h"
#include "ui/pages/dictionary_page_names.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace dictionary_page_names = tamsel::ui::dictionary_page_names;

using namespace tamsel::matrix;

namespace {

// The longest text the search box holds.
constexpr int kBoxLimit = 32767;

struct SearchText {
    QString Text;
    bool Typed; // key by key; otherwise pasted at once
};

SearchText TextOf(Case id)
{
    switch (id) {
    case Case::SearchLongText:
        // Makes 5 + 99,995 = 100,000 characters. The box is expected to keep the first 32,767:
        // "aaron" and 32,762 times "x".
        return {"aaron" + QString(99'995, u'x'), false};
    case Case::SearchControlCharacters:
        // The null character is added as a QChar because a plain string literal would end at it.
        return {QString("\t") + QChar(0) + "\x1b\x7f", false};
    case Case::SearchCarriageReturn:
        return {"\r", false};
    case Case::SearchWindows1252Letters:
        return {"é€", true};
    case Case::SearchFoldedLetters:
        return {"Renée", true};
    default:
        return {"Ж", true};
    }
}

void Enter(QLineEdit* find, const SearchText& search)
{
    find->clear();
    if (!search.Typed) {
        QGuiApplication::clipboard()->setText(search.Text);
        QTest::keyClick(find, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    // The event carries the character as text with an unknown key, so letters such as "Ж" need no
    // key code.
    for (QChar character : search.Text)
        QTest::sendKeyEvent(QTest::Click, find, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Searches by each method and tells the counts, as "Exact [ 0 ], ...".
QString CountsByMethod(const DictionaryFixture& dictionary, const SearchText& search)
{
    // The row's message lists the counts in this order, so a change here breaks the comparison.
    const std::pair<const char*, const char*> methods[] = {{dictionary_page_names::kExact, "Exact"},
                                                           {dictionary_page_names::kRelated, "Related"},
                                                           {dictionary_page_names::kContain, "Containing Text"},
                                                           {dictionary_page_names::kSoundsLike, "Sounds Like"}};
    QStringList counts;
    for (const auto& [radio, caption] : methods) {
        dictionary.ChooseMethod(radio);
        Enter(dictionary.Find(), search);
        QTest::keyClick(dictionary.Find(), Qt::Key_Return);
        counts << QString(caption) + ' ' + dictionary.Count()->text();
    }
    return counts.join(", ");
}

} // namespace

void BadInputMatrixTest::searchTexts_data()
{
    AddRowsOf(Group::SearchTexts);
}

void BadInputMatrixTest::searchTexts()
{
    QFETCH(Case, id);
    const SearchText search = TextOf(id);
    const DictionaryFixture dictionary;

    const QString counts = CountsByMethod(dictionary, search);

    QCOMPARE(counts, RowOf(id).message);
    QCOMPARE(BoxesShown(dictionary.fakes.messageBoxes), QStringList());
    // left() returns a shorter text whole, so in practice this cuts the long text alone.
    QCOMPARE(dictionary.Find()->text(), search.Text.left(kBoxLimit));
}
