// The popularity filter in the window: the "Popularity" group of the search
// options (each choice shown and stored, each control reached by its
// mnemonic), the dictionary page's results and its note that a filter is
// on, and the Popularity page's Top and Rising lists, each name a click or
// Enter away from its chart. What the results must be is worked out from
// the asset files by the tests' own reference.
#include "fake_desktop.h"
#include "find_child.h"
#include "item_view_rows.h"
#include "reference_popularity.h"
#include "started_window.h"
#include "test_data_folder.h"

#include "core/name_tables.h"
#include "core/search.h"
#include "ui/dialogs/search_options_dialog.h"
#include "ui/dialogs/search_options_dialog_names.h"
#include "ui/main_window.h"
#include "ui/main_window_names.h"
#include "ui/pages/dictionary_page_names.h"
#include "ui/pages/popularity_page.h"
#include "ui/pages/popularity_page_names.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace dialog_names = tamsel::ui::search_options_dialog_names;
namespace dictionary_page_names = tamsel::ui::dictionary_page_names;
namespace main_window_names = tamsel::ui::main_window_names;
namespace popularity_page_names = tamsel::ui::popularity_page_names;

using namespace tamsel;
using test::Child;
using test::TextsOf;

// QFETCH and addColumn keep their values in a QVariant, which needs the filter known as a
// metatype. The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(tamsel::PopularityFilter)

namespace {

// The values go into the struct by position, so the parameters must keep the order of its members.
// A year of 0 stands for the latest year, which these tests take as 2024.
PopularityFilter Filter(RankBand band, int top, int year, Trend trend, int span, ResultOrder order)
{
    return {band, top, year, trend, span, order};
}

// Takes at most `count` rows from the top; a shorter list gives all it has, so a missing row shows
// as a difference in the comparison and not as a null item.
QStringList Texts(const QListWidget& list, int count)
{
    QStringList texts;
    for (int row = 0; row < std::min(count, list.count()); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

// Turns a ratio into the change the Rising list prints: 1.253 gives "+25%", 0.8 gives "-20%" and
// 1.0 gives "+0%". Only the plus is added here, as a negative number brings its own sign.
QString ChangeOf(double ratio)
{
    const long percent = std::lround((ratio - 1.0) * 100.0);
    return (percent >= 0 ? QStringLiteral("+") : QString()) + QString::number(percent) + QLatin1Char('%');
}

} // namespace

// The first tests drive the search options dialog alone, over a SearchOptions of their own. The
// later ones start the whole main window, set the filter in its state or open the Popularity page,
// and compare what is listed with ReferencePopularity, so that the program's own filter is not
// checked against itself. Most tests take their cases from the _data method of the same name.
class PopularityFilterWindowTest : public QObject {
    Q_OBJECT

private:
    // Has to outlive the window a test starts: the window is a local of the test, while this goes
    // only in cleanup().
    std::unique_ptr<test::TestDataFolder> dataHome_;

    // Clicks the sidebar button before it looks for the page, so the page is the one shown when a
    // test sends keys or clicks to its lists.
    static ui::PopularityPage* OpenPopularityPage(ui::MainWindow& window)
    {
        Child<QAbstractButton>(&window, main_window_names::kPopularityButton)->click();
        return Child<ui::PopularityPage>(&window, popularity_page_names::kPage);
    }

private slots:
    void init()
    {
        dataHome_ = std::make_unique<test::TestDataFolder>();
        QVERIFY(dataHome_->isValid());
    }

    void cleanup() { dataHome_.reset(); }

    // The texts are what the combo boxes must show for the filter. The rows use different bands,
    // trends and orders, and spans from 1 year to 144, the whole way from 1880 to 2024.
    void groupShowsTheFilterAndOkStoresIt_data()
    {
        QTest::addColumn<PopularityFilter>("filter");
        QTest::addColumn<QString>("rank");
        QTest::addColumn<QString>("trend");
        QTest::addColumn<QString>("order");
        QTest::newRow("the defaults") << PopularityFilter{} << "Any rank"
                                      << "Any trend"
                                      << "Name";
        QTest::newRow("top 10 of 1950, by births")
            << Filter(RankBand::Top, 10, 1950, Trend::Any, 10, ResultOrder::Births) << "In the top"
            << "Any trend"
            << "Most given";
        QTest::newRow("outside the top 1,000, rising over 25 years, by rise")
            << Filter(RankBand::OutsideTop, 1000, 0, Trend::Rising, 25, ResultOrder::Rise) << "Not in the top"
            << "Rising"
            << "Fastest rising";
        // The top count is 500 although this band always means 1,000: the dialog must hand back
        // even a count that its band does not use.
        QTest::newRow("never in the top 1,000, falling over a year")
            << Filter(RankBand::NeverTop1000, 500, 1880, Trend::Falling, 1, ResultOrder::Name) << "Never in top 1,000"
            << "Falling"
            << "Name";
        QTest::newRow("no records, steady over 144 years")
            << Filter(RankBand::NoRecords, 100, 0, Trend::Steady, 144, ResultOrder::Name) << "No U.S. records"
            << "Steady"
            << "Name";
    }

    void groupShowsTheFilterAndOkStoresIt()
    {
        QFETCH(PopularityFilter, filter);
        QFETCH(QString, rank);
        QFETCH(QString, trend);
        QFETCH(QString, order);
        SearchOptions options;
        options.Popularity = filter;
        ui::SearchOptionsDialog dialog(options);
        QCOMPARE(Child<QComboBox>(&dialog, dialog_names::kRankBand)->currentText(), rank);
        QCOMPARE(Child<QComboBox>(&dialog, dialog_names::kTopCount)->currentData().toInt(), filter.TopCount);
        // A Year of 0 appears as 2024 in the box. The last check compares with the filter as it
        // was given, so OK must store a value equal to the one with 0.
        QCOMPARE(Child<QSpinBox>(&dialog, dialog_names::kYear)->value(), filter.Year == 0 ? 2024 : filter.Year);
        QCOMPARE(Child<QComboBox>(&dialog, dialog_names::kTrend)->currentText(), trend);
        QCOMPARE(Child<QSpinBox>(&dialog, dialog_names::kSpan)->value(), filter.Span);
        QCOMPARE(Child<QComboBox>(&dialog, dialog_names::kOrder)->currentText(), order);
        // Emptied after the dialog has read it and before OK. Without this the last check would
        // pass even if OK stored nothing, since the options would still hold the filter.
        options.Popularity = PopularityFilter{};
        Child<QAbstractButton>(&dialog, dialog_names::kOkButton)->click();
        QVERIFY(options.Popularity == filter);
    }

    void closingWithoutOkKeepsTheFilter()
    {
        SearchOptions options;
        ui::SearchOptionsDialog dialog(options);
        Child<QComboBox>(&dialog, dialog_names::kRankBand)->setCurrentIndex(1);
        Child<QSpinBox>(&dialog, dialog_names::kYear)->setValue(1990);
        // Two controls have been changed by now, so a dialog that wrote each change straight into
        // the options would fail the check below.
        dialog.reject();
        QVERIFY(options.Popularity == PopularityFilter{});
    }

    // Each letter is pressed with Alt and must move the focus to the control of that object name.
    void everyControlOfTheGroupHasItsMnemonic_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("control");
        QTest::newRow("Rank") << 'a' << dialog_names::kRankBand;
        QTest::newRow("in year") << 'y' << dialog_names::kYear;
        QTest::newRow("Trend") << 'r' << dialog_names::kTrend;
        QTest::newRow("over") << 'v' << dialog_names::kSpan;
        QTest::newRow("Order") << 'd' << dialog_names::kOrder;
    }

    void everyControlOfTheGroupHasItsMnemonic()
    {
        QFETCH(char, letter);
        QFETCH(QString, control);
        SearchOptions options;
        options.Popularity.Direction = Trend::Rising; // the span serves a trend only
        ui::SearchOptionsDialog dialog(options);
        dialog.show();
        // Mnemonics and QApplication::focusWidget() work only in the active window, so the key has
        // to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Counts on from Key_A, as Qt numbers its letter keys in alphabetical order: 'y' is 24
        // places after 'a' and gives Key_Y. The letters in the rows must therefore be lower case.
        QTest::keyClick(&dialog, static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(&dialog, control));
    }

    void topCountFollowsItsBandAndTheSpanItsTrend()
    {
        SearchOptions options;
        ui::SearchOptionsDialog dialog(options);
        auto* band = Child<QComboBox>(&dialog, dialog_names::kRankBand);
        auto* count = Child<QComboBox>(&dialog, dialog_names::kTopCount);
        auto* span = Child<QSpinBox>(&dialog, dialog_names::kSpan);
        // The default filter takes any rank and any trend, so neither the count nor the span has a
        // use yet.
        QVERIFY(!count->isEnabled());
        QVERIFY(!span->isEnabled());
        // The enum value serves as the row number, so the rows of the box must stand in the order
        // of RankBand. The same holds for the order box and ResultOrder below.
        band->setCurrentIndex(static_cast<int>(RankBand::OutsideTop));
        QVERIFY(count->isEnabled());
        band->setCurrentIndex(static_cast<int>(RankBand::NeverTop1000));
        QVERIFY(!count->isEnabled());
        // The trend is still "Any trend" here: ordering by rise needs a span to measure the rise
        // over, so it alone must switch the span on.
        Child<QComboBox>(&dialog, dialog_names::kOrder)->setCurrentIndex(static_cast<int>(ResultOrder::Rise));
        QVERIFY(span->isEnabled());
    }

    // The note names just the parts of the filter that count: the last row carries a top count of
    // 500 and a span of 10, and its note mentions neither.
    void dictionaryPageListsWhatTheFilterPasses_data()
    {
        QTest::addColumn<PopularityFilter>("filter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        QTest::newRow("top 100, by births")
            << Filter(RankBand::Top, 100, 0, Trend::Any, 10, ResultOrder::Births) << "el"
            << "Popularity: top 100 of 2024, by births in 2024";
        QTest::newRow("outside the top 500 of 2000, rising")
            << Filter(RankBand::OutsideTop, 500, 2000, Trend::Rising, 10, ResultOrder::Name) << "ja"
            << "Popularity: outside top 500 of 2000, rising over 10 years";
        QTest::newRow("no records") << Filter(RankBand::NoRecords, 500, 0, Trend::Any, 10, ResultOrder::Name) << "ab"
                                    << "Popularity: no U.S. records";
    }

    void dictionaryPageListsWhatTheFilterPasses()
    {
        QFETCH(PopularityFilter, filter);
        QFETCH(QString, text);
        QFETCH(QString, note);
        const auto started = test::StartMainWindow();
        // Set before the search, since the filter is applied when the search runs.
        started->state.searchOptions.Popularity = filter;
        auto* find = Child<QLineEdit>(started->window.get(), dictionary_page_names::kSearchBox);
        find->setText(text);
        QTest::keyClick(find, Qt::Key_Return);
        const test::ReferencePopularity& reference = test::ReferencePopularity::Get();
        const int year = filter.Year == 0 ? 2024 : filter.Year;
        std::vector<std::pair<QString, double>> expected;
        // Searches again with default options, which filter nothing. This gives the names in the
        // dictionary's order, and the reference then decides which of them pass.
        for (std::string_view name : Search(text.toStdString(), SearchMethod::Exact, SearchOptions{})) {
            const NameEntry* entry = FindEntryOfName(name);
            if (reference.Passes(entry->Name, entry->Meaning, filter)) {
                const auto figures = reference.FiguresOf(entry->Name, entry->Meaning, year, year - filter.Span);
                // The second value is the sort key. Only an order by births sets it; otherwise
                // each name gets 0.
                expected.emplace_back(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                                      filter.Order == ResultOrder::Births ? static_cast<double>(figures.births) : 0.0);
            }
        }
        // Most births first. The sort must be stable: names with equal births keep the order of
        // the search, and when all the keys are 0 the whole list stays as it was.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        QStringList names;
        for (const auto& name : expected)
            names.append(name.first);
        // Guards the comparison below, which would also hold if the reference and the page both
        // found nothing.
        QVERIFY(!names.isEmpty());
        QCOMPARE(TextsOf(*Child<QListView>(started->window.get(), dictionary_page_names::kList)), names);
        auto* shownNote = Child<QLabel>(started->window.get(), dictionary_page_names::kPopularityNote);
        QVERIFY(shownNote->isVisible());
        QCOMPARE(shownNote->toolTip(), note);
        // With the filter back at its defaults, the same search must hide the note again.
        started->state.searchOptions.Popularity = PopularityFilter{};
        QTest::keyClick(find, Qt::Key_Return);
        QVERIFY(!shownNote->isVisible());
    }

    // The sex is the row of the combo box: 0 for girls, 1 for boys. The year 1881 has only one
    // year before it, which shortens the span of the Rising list.
    void yearListsShowTheTopAndRisingNames_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("first");
        QTest::newRow("girls of 2024") << 2024 << 0 << "1. Olivia";
        QTest::newRow("boys of 1950") << 1950 << 1 << "1. James";
        QTest::newRow("girls of 1881") << 1881 << 0 << "1. Mary";
    }

    void yearListsShowTheTopAndRisingNames()
    {
        QFETCH(int, year);
        QFETCH(int, sex);
        QFETCH(QString, first);
        const auto started = test::StartMainWindow();
        ui::PopularityPage* page = OpenPopularityPage(*started->window);
        Child<QSpinBox>(page, popularity_page_names::kListsYear)->setValue(year);
        Child<QComboBox>(page, popularity_page_names::kListsSex)->setCurrentIndex(sex);
        const auto* top = Child<QListWidget>(page, popularity_page_names::kTopList);
        QCOMPARE(top->count(), 50);
        QCOMPARE(top->item(0)->text(), first);
        QStringList rising;
        // The rise is measured over ten years, or over as many as there are since 1880: 1950 is
        // compared with 1940, but 1881 with 1880, as min(10, 1) is 1.
        for (const auto& [name, ratio] :
             test::ReferencePopularity::Get().Changed(year, sex == 0 ? 'F' : 'M', std::min(10, year - 1880), true)) {
            // Only the first eight rows are compared, the same number that Texts() takes from the
            // list below.
            if (rising.size() == 8)
                break;
            rising.append(QString::fromStdString(name) + QStringLiteral("  ") + ChangeOf(ratio));
        }
        QCOMPARE(Texts(*Child<QListWidget>(page, popularity_page_names::kRisingList), 8), rising);
    }

    // Both lists must answer to both ways, so the rows pair each list with a click and with Enter.
    void aClickOrEnterChartsTheName_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("Top, clicked") << popularity_page_names::kTopList << false;
        QTest::newRow("Top, Enter") << popularity_page_names::kTopList << true;
        QTest::newRow("Rising, clicked") << popularity_page_names::kRisingList << false;
        QTest::newRow("Rising, Enter") << popularity_page_names::kRisingList << true;
    }

    void aClickOrEnterChartsTheName()
    {
        QFETCH(QString, list);
        QFETCH(bool, byKeyboard);
        const auto started = test::StartMainWindow();
        ui::PopularityPage* page = OpenPopularityPage(*started->window);
        auto* names = Child<QListWidget>(page, list);
        names->setFocus();
        // The third row, so that a page which charts the first row whatever is chosen fails.
        const int row = 2;
        // The bare name comes from the item's user data, because the text carries more: "1.
        // Olivia" in the Top list, a percentage after the name in the Rising list.
        const QString name = names->item(row)->data(Qt::UserRole).toString();
        if (byKeyboard) {
            names->setCurrentRow(row);
            QTest::keyClick(names, Qt::Key_Return);
        } else {
            // An item view gets its mouse events through its viewport, and visualItemRect() is
            // measured in the viewport's coordinates.
            QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(row)).center());
        }
        QCOMPARE(Child<QLineEdit>(page, popularity_page_names::kNames)->text(), name);
        // The comma ends the name, so a summary of "Anna" would not pass for "Ann".
        QVERIFY(page->summary().startsWith(name + QLatin1Char(',')));
    }
};

QTEST_MAIN(PopularityFilterWindowTest)
#include "popularity_filter_window_test.moc"
