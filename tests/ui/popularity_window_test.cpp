// Popularity in the window: the trend line beside the meanings of
// dictionary names (the dictionary page, Generator 1, the Favourites page),
// none for a Generator 2 name, "No U.S. records" for a name without them;
// the chart page reached from the trend line, the name lists' "Show
// Popularity" and by keyboard alone, its picture copied and saved.
#include "fake_desktop.h"
#include "find_child.h"
#include "save_as_answer.h"
#include "started_window.h"
#include "test_data_folder.h"

#include "core/popularity_table.h"
#include "core/random_source.h"
#include "ui/dialogs/save_as_dialog.h"
#include "ui/main_window.h"
#include "ui/main_window_names.h"
#include "ui/pages/dictionary_page_names.h"
#include "ui/pages/favourites_page_names.h"
#include "ui/pages/generator_page.h"
#include "ui/pages/generator_page_names.h"
#include "ui/pages/popularity_page.h"
#include "ui/pages/popularity_page_names.h"
#include "ui/widgets/popularity_chart.h"
#include "ui/widgets/popularity_glance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <cmath>
#include <memory>

namespace dictionary_page_names = tamsel::ui::dictionary_page_names;
namespace main_window_names = tamsel::ui::main_window_names;
namespace generator_page_names = tamsel::ui::generator_page_names;
namespace favourites_page_names = tamsel::ui::favourites_page_names;
namespace popularity_page_names = tamsel::ui::popularity_page_names;

using namespace tamsel;
using test::Child;

namespace {

// A colour as a reader with a colour blindness sees it (Machado, Oliveira
// and Fernandes 2009, full severity), in CIELAB, where a distance of about
// 2 is just noticeable and lines want far more.
enum class Vision { Normal, Protan, Deutan, Tritan };

using Matrix = std::array<std::array<double, 3>, 3>;

// The matrices work on linear RGB, not on the stored channel values. Each row adds up to 1 but for
// rounding, so white and the greys come out unchanged and only hues shift.
Matrix SimulationOf(Vision vision)
{
    switch (vision) {
    case Vision::Protan:
        return {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    case Vision::Deutan:
        return {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    case Vision::Tritan:
        return {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
    case Vision::Normal:
        break;
    }
    // Normal sight is the identity matrix. It stands after the switch so that the function returns
    // a value on every path, while the switch needs no default and a compiler can still warn of a
    // Vision left out.
    return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

// Undoes the sRGB curve for one channel from 0 to 1: a stored 0.5 is only about 0.214 of full
// light. Close to black the curve is a straight line, hence the two branches.
double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Goes from sRGB to linear light, through the matrix of the vision, then to XYZ and to CIELAB. The
// order matters, because both the simulation and the XYZ sums are defined for linear light.
std::array<double, 3> SeenLab(const QColor& colour, Vision vision)
{
    const std::array<double, 3> rgb{Linear(colour.redF()), Linear(colour.greenF()), Linear(colour.blueF())};
    const Matrix m = SimulationOf(vision);
    std::array<double, 3> seen{};
    // The matrices have negative entries and can leave the range of a screen. Pure green seen with
    // Vision::Protan gives a red of 1.052583 and a blue of -0.048116, which are cut to 1 and 0.
    for (std::size_t i = 0; i < 3; ++i)
        seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    // The divisors here and for z are the XYZ of the white point D65, so white gives about 1 for
    // all three values; y needs none.
    const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.95047;
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.08883;
    // The cube root is too steep near 0, so CIELAB uses a straight line there. The two pieces meet
    // at 0.008856, where both give about 0.207.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    // Lightness first, from 0 for black to 100 for white, then the green to red and the blue to
    // yellow axis. Greys have about 0 on both axes.
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The plain straight-line distance in CIELAB, with both colours seen through the same vision.
// Black and white are about 100 apart.
double SeenDistance(const QColor& a, const QColor& b, Vision vision)
{
    const std::array<double, 3> p = SeenLab(a, vision), q = SeenLab(b, vision);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

} // namespace

// Nearly every test starts a main window over fake dialogs, message boxes and folders, and drives
// it through its widgets. The usual path is SearchAndSelect() for a dictionary name, ShownGlance()
// for the trend line beside its meaning, and ShownPopularityPage() for the chart that a click or
// key opens. Some names and figures are fixed in the tests, so a change of the popularity data
// changes what they must expect.
class PopularityWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestDataFolder> dataHome_;

    // The glance of the page shown.
    static ui::PopularityGlance* ShownGlance(QWidget* window)
    {
        // More than one page has a glance. isVisible() is true only if all the parents are shown
        // as well, so the glances of hidden pages are passed over.
        for (auto* glance : window->findChildren<ui::PopularityGlance*>()) {
            if (glance->isVisible())
                return glance;
        }
        // Ends the whole test program: a QVERIFY could not be used here, as it returns without a
        // value. Callers therefore never get a null pointer.
        qFatal("no glance is shown");
    }

    // Searches through the box on the dictionary page and makes the found name the current row,
    // which brings up its meaning and glance. The name must be written as listed, with its number
    // if it has one: "Anna [2]", not "Anna".
    static QListView* SearchAndSelect(ui::MainWindow& window, const QString& text, const QString& name)
    {
        auto* find = Child<QLineEdit>(&window, dictionary_page_names::kSearchBox);
        find->setText(text);
        QTest::keyClick(find, Qt::Key_Return);
        auto* list = Child<QListView>(&window, dictionary_page_names::kList);
        // Stops at the first row whose text is exactly the name. A search for "ann" also lists
        // longer names, so the first row of the list will not do.
        const QModelIndexList found =
            list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        if (found.isEmpty())
            qFatal("no %s found", qPrintable(name));
        list->setCurrentIndex(found.first());
        return list;
    }

    static ui::PopularityPage* ShownPopularityPage(ui::MainWindow& window)
    {
        // The cast gives null while another page is shown, so the tests that open the page through
        // a command check the result before they use it.
        return qobject_cast<ui::PopularityPage*>(window.pages()->currentWidget());
    }

    static QStringList SeriesLabels(const ui::PopularityChart& chart)
    {
        QStringList labels;
        for (const ui::ChartSeries& series : chart.series())
            labels.append(series.label);
        return labels;
    }

private slots:
    void init()
    {
        // Made before a test starts its window, so that the window finds this folder and not the
        // one of an earlier test.
        dataHome_ = std::make_unique<test::TestDataFolder>();
        QVERIFY(dataHome_->isValid());
    }

    void cleanup() { dataHome_.reset(); }

    // Red is the line of girls and blue that of boys. The last two rows are the special cases:
    // "Anna [2]" has the records of plain "Anna", and a name not recorded in 2024 shows its last
    // recorded year, without a rank.
    void dictionaryMeaningHasItsTrendLine_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QList<QColor>>("colours");
        QTest::newRow("a girl's name") << "olivia"
                                       << "Olivia"
                                       << "2024: #1 \u00b7 14,718 girls" << QList<QColor>{QColor(255, 0, 0)};
        QTest::newRow("a boy's name") << "liam"
                                      << "Liam [1]"
                                      << "2024: #1 \u00b7 22,164 boys" << QList<QColor>{QColor(0, 0, 255)};
        QTest::newRow("a homonym, by its bare name")
            << "ann"
            << "Anna [2]"
            << "2024: #94 \u00b7 2,700 girls" << QList<QColor>{QColor(255, 0, 0)};
        QTest::newRow("last recorded before 2024") << "aabid"
                                                   << "Aabid"
                                                   << "2018: 6 boys" << QList<QColor>{QColor(0, 0, 255)};
    }

    void dictionaryMeaningHasItsTrendLine()
    {
        QFETCH(QString, search);
        QFETCH(QString, name);
        QFETCH(QString, figures);
        QFETCH(QList<QColor>, colours);
        const auto started = test::StartMainWindow();
        SearchAndSelect(*started->window, search, name);
        ui::PopularityGlance* glance = ShownGlance(started->window.get());
        QCOMPARE(glance->figureLine(), figures);
        // The colours are compared as a list, so a line too many or too few fails just like a
        // wrong colour.
        QList<QColor> shown;
        for (const ui::ChartSeries& series : glance->trendLine()->series())
            shown.append(series.colour);
        QCOMPARE(shown, colours);
        // The meaning keeps all its text beside the glance, within the page.
        auto* meaning = Child<QTextEdit>(started->window.get(), dictionary_page_names::kMeaning);
        QVERIFY(meaning->geometry().right() < glance->geometry().left());
        // Only the part before the first space is looked for, so "Liam [1]" must give a meaning
        // that starts with "Liam".
        QVERIFY(meaning->toPlainText().startsWith(name.section(' ', 0, 0)));
        QVERIFY(glance->parentWidget()->rect().contains(glance->geometry()));
    }

    void nameWithoutRecordsSaysSo()
    {
        const auto started = test::StartMainWindow();
        SearchAndSelect(*started->window, "aabida", "Aabida");
        ui::PopularityGlance* glance = ShownGlance(started->window.get());
        // A name without records must say so in place of the line and leave the figures empty, not
        // show a line of zeros.
        QVERIFY(glance->trendLine()->series().isEmpty());
        QCOMPARE(glance->trendLine()->message(), QString("No U.S. records"));
        QCOMPARE(glance->figureLine(), QString());
    }

    void newSearchEmptiesTheGlance()
    {
        const auto started = test::StartMainWindow();
        SearchAndSelect(*started->window, "olivia", "Olivia");
        auto* find = Child<QLineEdit>(started->window.get(), dictionary_page_names::kSearchBox);
        // A text that no name matches: the list goes empty, and the glance must not keep telling
        // of Olivia.
        find->setText("zzzzz");
        QTest::keyClick(find, Qt::Key_Return);
        ui::PopularityGlance* glance = ShownGlance(started->window.get());
        QVERIFY(glance->trendLine()->series().isEmpty());
        QCOMPARE(glance->shownName(), QString());
    }

    void generatorOneNamesHaveTheTrendLineGeneratorTwoNamesNone()
    {
        const auto started = test::StartMainWindow();
        ui::MainWindow& window = *started->window;
        Child<QToolButton>(&window, main_window_names::kGeneratorButton)->click();
        // The fixed seed makes the generator draw the same names on every run. It has to be set
        // before the names are generated.
        window.generatorPage()->setRandomSource(std::make_unique<SeededRandomSource>(20151201));
        window.generatorPage()->checkAllLetters();
        window.generatorPage()->generateFromLetters();
        auto* names = Child<QListView>(&window, generator_page_names::kGeneratedList);
        names->setCurrentIndex(names->model()->index(0, 0));
        ui::PopularityGlance* glance = ShownGlance(&window);
        QVERIFY(!glance->shownName().isEmpty());
        // A generated name may have no records, and then the glance shows its message. Either one
        // proves that the glance was filled.
        QVERIFY(!glance->trendLine()->series().isEmpty() || !glance->trendLine()->message().isEmpty());

        // Generator 2 draws from the user's own lists: no meaning, no glance.
        started->fakes.folders.programFolder = dataHome_->path() + '/';
        const QString folder = dataHome_->filePath("Name");
        QDir().mkpath(folder);
        QFile list(folder + "/Popular.txt");
        QVERIFY(list.open(QIODevice::WriteOnly));
        // Both names have U.S. records, so an empty glance further down comes from where the names
        // were drawn and not from a lack of figures.
        list.write("Olivia\r\nLiam\r\n");
        list.close();
        // The window was started before the file was written, so the page has to read the folder
        // again before Check All can tick the new list.
        Child<QAbstractButton>(&window, generator_page_names::kRefreshButton)->click();  // Refresh
        Child<QAbstractButton>(&window, generator_page_names::kCheckAllButton)->click(); // Check All
        window.generatorPage()->generateFromCategories();
        // Generating can fail with a message box. Its text is then the reason printed, as an empty
        // list alone would not tell why.
        QVERIFY2(names->model()->rowCount() > 0,
                 qPrintable(started->fakes.messageBoxes.shown.empty() ? QString("no names")
                                                                      : started->fakes.messageBoxes.shown.back().Text));
        names->setCurrentIndex(names->model()->index(0, 0));
        // Both generators fill the same list and share this glance, so what the first one showed
        // must be cleared.
        QCOMPARE(glance->shownName(), QString());
        QVERIFY(glance->trendLine()->series().isEmpty());
        // The message must be empty too: "No U.S. records" would be a claim about a name that was
        // never looked up.
        QCOMPARE(glance->trendLine()->message(), QString());
    }

    void favouritesMeaningHasTheTrendLine()
    {
        QDir().mkpath(dataHome_->filePath("Korvel/Tamsel"));
        QFile file(dataHome_->filePath("Korvel/Tamsel/Favourites.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written before the window starts, so the name is there when the favourites are loaded.
        // The number in brackets belongs to the favourite; the figures are those of plain "Emma".
        file.write("Emma [1]\n");
        file.close();
        const auto started = test::StartMainWindow();
        Child<QToolButton>(started->window.get(), main_window_names::kFavouritesButton)->click();
        auto* favourites = Child<QListView>(started->window.get(), favourites_page_names::kList);
        favourites->setCurrentIndex(favourites->model()->index(0, 0));
        QCOMPARE(ShownGlance(started->window.get())->figureLine(), QString("2024: #2 \u00b7 13,485 girls"));
    }

    // A key of 0 stands for the mouse click; the other rows hold the key pressed once the trend
    // line has the focus.
    void trendLineOpensTheChart_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("a click") << 0;
        QTest::newRow("Enter after Tab from the meaning") << int(Qt::Key_Return);
        QTest::newRow("Space after Tab from the meaning") << int(Qt::Key_Space);
    }

    void trendLineOpensTheChart()
    {
        QFETCH(int, key);
        const auto started = test::StartMainWindow();
        SearchAndSelect(*started->window, "ann", "Anna [2]");
        ui::PopularityGlance* glance = ShownGlance(started->window.get());
        if (key == 0) {
            QTest::mouseClick(glance->trendLine(), Qt::LeftButton);
        } else {
            auto* meaning = Child<QWidget>(started->window.get(), dictionary_page_names::kMeaning);
            meaning->setFocus();
            // The Tab must leave the text of the meaning and land on the trend line, which is how
            // a reader without a mouse reaches the chart.
            QTest::keyClick(meaning, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(glance->trendLine()));
            QTest::keyClick(glance->trendLine(), Qt::Key(key));
        }
        ui::PopularityPage* page = ShownPopularityPage(*started->window);
        QVERIFY(page != nullptr);
        QCOMPARE(SeriesLabels(*page->chart()), QStringList{"Anna"});
        // The sidebar has to follow when the page is opened from elsewhere, or it would still mark
        // the dictionary page.
        QVERIFY(Child<QToolButton>(started->window.get(), main_window_names::kPopularityButton)->isChecked());
    }

    // A trend line shows births of the sexes the meaning tags; its chart
    // shows the same, whatever the page was left showing.
    void trendLineChartShowsWhatTheTrendLineShowed_data()
    {
        // `leftOn` and `sexes` are object names of the page's buttons: the one pressed beforehand
        // and the one that must be checked in the end. They differ in every row, so a page that
        // kept its old choice would fail.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("leftOn");
        QTest::addColumn<QString>("sexes");
        QTest::addColumn<QString>("label");
        QTest::newRow("a girls' name, clicked, page left on boys")
            << "ann"
            << "Anna [2]" << 0 << popularity_page_names::kBoys << popularity_page_names::kGirls << "Anna";
        QTest::newRow("a girls' name, Enter, page left on both")
            << "ann"
            << "Ann [1]" << int(Qt::Key_Return) << popularity_page_names::kBoth << popularity_page_names::kGirls
            << "Ann";
        QTest::newRow("a boys' name with girls' records too, page left on girls")
            << "liam"
            << "Liam [1]" << 0 << popularity_page_names::kGirls << popularity_page_names::kBoys << "Liam";
        QTest::newRow("a name of both sexes, Space, page left on boys")
            << "aaryn"
            << "Aaryn" << int(Qt::Key_Space) << popularity_page_names::kBoys << popularity_page_names::kBoth << "Aaryn";
    }

    void trendLineChartShowsWhatTheTrendLineShowed()
    {
        QFETCH(QString, search);
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(QString, leftOn);
        QFETCH(QString, sexes);
        QFETCH(QString, label);
        const auto started = test::StartMainWindow();
        ui::MainWindow* window = started->window.get();
        // Leaves the page on another name, on shares instead of births and on the wrong sexes,
        // then goes back to the dictionary. The trend line has to override all three.
        window->showPopularity({"Olivia"});
        Child<QAbstractButton>(window, popularity_page_names::kShare)->click();
        Child<QAbstractButton>(window, leftOn)->click();
        window->showSidebarPage(ui::SidebarPage::Dictionary);
        SearchAndSelect(*window, search, name);
        ui::PopularityGlance* glance = ShownGlance(window);
        // Kept from before the jump, to be compared with the chart after it.
        const QList<ui::ChartSeries> shown = glance->trendLine()->series();
        if (key == 0) {
            QTest::mouseClick(glance->trendLine(), Qt::LeftButton);
        } else {
            glance->trendLine()->setFocus();
            QTest::keyClick(glance->trendLine(), Qt::Key(key));
        }
        ui::PopularityPage* page = ShownPopularityPage(*window);
        QVERIFY(page != nullptr);
        QVERIFY(Child<QAbstractButton>(window, popularity_page_names::kBirths)->isChecked());
        QVERIFY(Child<QAbstractButton>(window, sexes)->isChecked());
        const QList<ui::ChartSeries> charted = page->chart()->series();
        QCOMPARE(SeriesLabels(*page->chart()), QStringList{label});
        // The births of the sexes shown add up to the chart's line, year by year.
        QList<double> births(charted.front().values.size(), 0.0);
        // The glance draws one line for each sex, the chart one line for the name. For "Aaryn", of
        // both sexes, the chart must hold girls plus boys of each year. The index is shared, so
        // the lines must cover the same years.
        for (const ui::ChartSeries& line : shown)
            for (qsizetype year = 0; year < births.size(); ++year)
                births[year] += line.values[year];
        QCOMPARE(charted.front().values, births);
        // With two lines in the glance there is no single colour to compare the chart's line with.
        if (shown.size() == 1)
            QCOMPARE(charted.front().colour, shown.front().colour);
    }

    // A name typed twice, in any of its forms, is one line, one legend
    // entry and one summary; the names left out are named first.
    void eachNameIsChartedOnce_data()
    {
        // `typed` is the whole text of the names box, and `firstNote` is empty where no name is
        // left out.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("firstNote");
        QTest::newRow("a homonym beside its bare name") << "anna, Anna [3]" << QStringList{"Anna"} << QString();
        QTest::newRow("three forms of one name, another between")
            << "Emma [1], Mary, emma, EMMA [2]" << QStringList{"Emma", "Mary"} << QString();
        QTest::newRow("seven names") << "Emma, Mary, Noah, John, Liam, Olivia, Ava"
                                     << QStringList{"Emma", "Mary", "Noah", "John", "Liam"}
                                     << "The chart shows the first five names. Left out: Olivia, Ava.";
        // A name without records still takes one of the five places. Emma, Aabida, Mary, Noah and
        // John fill them, the second Emma not counting, so Liam and Olivia are left out and only
        // four lines are drawn.
        QTest::newRow("seven names, one twice, one without records")
            << "Emma, Aabida, Mary, emma [2], Noah, John, Liam, Olivia" << QStringList{"Emma", "Mary", "Noah", "John"}
            << "The chart shows the first five names. Left out: Liam, Olivia.";
    }

    void eachNameIsChartedOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, labels);
        QFETCH(QString, firstNote);
        const auto started = test::StartMainWindow();
        started->window->showPopularity({typed});
        ui::PopularityPage* page = ShownPopularityPage(*started->window);
        QCOMPARE(SeriesLabels(*page->chart()), labels);
        const QStringList summary = page->summary().split('\n');
        // The summary has one line for each sex with records, and FindPopularity() gives one entry
        // for each. A name charted twice would give twice as many lines as entries.
        for (const QString& label : labels)
            QCOMPARE(summary.filter(QRegularExpression('^' + label + ", (boys|girls): ")).size(),
                     qsizetype(FindPopularity(label.toStdString()).size()));
        // The note about names left out must be the first line, ahead of the figures.
        if (!firstNote.isEmpty())
            QCOMPARE(summary.front(), firstNote);
    }

    // The year box opened by keyboard closes when what it told of is gone,
    // and is never part of the picture copied or saved.
    void yearBoxClosesWithWhatItToldOf_data()
    {
        // Each row names one thing that takes away what the open year box was telling; the test
        // turns the word into the matching action.
        QTest::addColumn<QString>("change");
        QTest::newRow("new names") << "names";
        QTest::newRow("a change of measure") << "measure";
        QTest::newRow("a change of sexes") << "sexes";
        QTest::newRow("another page") << "page";
    }

    void yearBoxClosesWithWhatItToldOf()
    {
        QFETCH(QString, change);
        const auto started = test::StartMainWindow();
        ui::MainWindow* window = started->window.get();
        window->showPopularity({"Olivia, Liam"});
        ui::PopularityPage* page = ShownPopularityPage(*window);
        ui::PopularityChart* chart = page->chart();
        // Taken before the box opens. The same picture afterwards proves that the box is drawn on
        // the screen only.
        const QImage before = chart->picture(chart->size());
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_End);
        QCOMPARE(chart->hoveredYear(), 2024);
        QCOMPARE(chart->picture(chart->size()), before);
        if (change == "names")
            page->showNames({"Emma"});
        else if (change == "measure")
            Child<QAbstractButton>(window, popularity_page_names::kShare)->click();
        else if (change == "sexes")
            Child<QAbstractButton>(window, popularity_page_names::kGirls)->click();
        else
            window->showSidebarPage(ui::SidebarPage::Dictionary);
        // A hovered year of 0 means that no box is open.
        QCOMPARE(chart->hoveredYear(), 0);
    }

    // The real question: under the PNG filter a bare name gets ".png"; the
    // dialog has the window's font.
    void savePngAddsPngUnderThePngFilter_data()
    {
        // `allFiles` picks the filter under which the name is typed. Under "all files" the name
        // must stay as it is, and an extension in capitals counts as one, so "chart5.PNG" does not
        // become "chart5.PNG.png".
        QTest::addColumn<bool>("allFiles");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("PNG pictures, no extension") << false << "chart5"
                                                    << "chart5.png";
        QTest::newRow("PNG pictures, own extension") << false << "chart5.PNG"
                                                     << "chart5.PNG";
        QTest::newRow("all files, no extension") << true << "chart5"
                                                 << "chart5";
    }

    void savePngAddsPngUnderThePngFilter()
    {
        QFETCH(bool, allFiles);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        if (QGuiApplication::platformName() == QLatin1String("windows"))
            QSKIP("Windows shows its own file dialog here, which adds the extension itself and takes no typing from a "
                  "test");
        const auto started = test::StartMainWindow();
        test::SaveAsAnswer answer{typed, allFiles, {}};
        // Arranged before the question is asked, because AskPictureSavePath() returns only once
        // the dialog has been answered.
        test::AnswerNextSaveAs(this, answer);

        const QString path = ui::AskPictureSavePath(started->window.get(), dataHome_->filePath("Popularity.png"));

        // Only a bare name was typed, so the folder must come from the path that was suggested.
        QCOMPARE(path, dataHome_->filePath(saved));
        QCOMPARE(answer.dialogFont, started->window->font());
    }

    // Five lines stay apart for readers with any common colour blindness,
    // and each has a dash pattern of its own besides.
    void fiveLinesStayApartForEveryReader()
    {
        const auto started = test::StartMainWindow();
        started->window->showPopularity({"Emma, Mary, Noah, John, Liam"});
        const ui::PopularityChart* chart = ShownPopularityPage(*started->window)->chart();
        QCOMPARE(chart->series().size(), 5);
        // Compares each pair once: five lines make ten pairs, and each pair is measured for four
        // kinds of sight.
        for (int a = 0; a < 5; ++a) {
            for (int b = a + 1; b < 5; ++b) {
                // The dash pattern tells the lines apart where colour cannot help at all, as in a
                // grey print.
                QVERIFY2(chart->linePen(a).style() != chart->linePen(b).style(),
                         qPrintable(QString("lines %1 and %2 share a dash pattern").arg(a).arg(b)));
                for (Vision vision : {Vision::Normal, Vision::Protan, Vision::Deutan, Vision::Tritan}) {
                    const double distance = SeenDistance(chart->series()[a].colour, chart->series()[b].colour, vision);
                    // 15 is a wide margin over the distance of about 2 that is just noticeable,
                    // since thin lines are harder to tell apart than areas of colour.
                    QVERIFY2(distance >= 15, qPrintable(QString("lines %1 and %2 look alike (%3) to vision %4")
                                                            .arg(a)
                                                            .arg(b)
                                                            .arg(distance)
                                                            .arg(int(vision))));
                }
            }
        }
    }

    void showPopularityFromTheListsMenuAndShortcut()
    {
        const auto started = test::StartMainWindow();
        QListView* list = SearchAndSelect(*started->window, "liam", "Liam [1]");
        auto* command = list->findChild<QAction*>(popularity_page_names::kShowButton);
        QVERIFY(command != nullptr);
        QCOMPARE(command->text(), QString("Show Popularity"));
        // Being a child of the list is not enough: a widget's shortcuts and its actions menu work
        // from the actions added to it.
        QVERIFY(list->actions().contains(command));
        list->setFocus();
        // The list needs the focus for this, as the key is sent to it and the command belongs to
        // it.
        QTest::keyClick(list, Qt::Key_P, Qt::ControlModifier);
        ui::PopularityPage* page = ShownPopularityPage(*started->window);
        QVERIFY(page != nullptr);
        QCOMPARE(SeriesLabels(*page->chart()), QStringList{"Liam"});
        QVERIFY(page->summary().contains("Liam, boys: peak"));
    }

    // From the search box to the chart of two names and its saved picture,
    // with no mouse.
    void chartOfTwoNamesByKeyboardAlone()
    {
        const auto started = test::StartMainWindow();
        ui::MainWindow* window = started->window.get();
        const QString saved = dataHome_->filePath("chart.png");
        // The fake dialog answers with this path when Save PNG is pressed at the end, so no real
        // dialog waits for an answer.
        started->fakes.dialogs.savePath = saved;
        QWidget* sidebarButton = Child<QToolButton>(window, main_window_names::kPopularityButton);
        // Goes on from whichever widget has the focus, as a user would. The limit of 40 ends the
        // test with a message if the Tab order never comes to the button.
        for (int presses = 0; QApplication::focusWidget() != sidebarButton; ++presses) {
            QVERIFY2(presses < 40, "Tab never reaches the Popularity button");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(sidebarButton, Qt::Key_Space);
        auto* names = Child<QLineEdit>(window, popularity_page_names::kNames);
        // Opening the page must put the focus in the names box, so that typing can begin at once.
        QCOMPARE(QApplication::focusWidget(), names);
        QTest::keyClicks(names, "olivia, Liam");
        QTest::keyClick(names, Qt::Key_Return);
        ui::PopularityPage* page = ShownPopularityPage(*window);
        // The labels follow the order typed and take the dictionary's capitals: "olivia" becomes
        // "Olivia".
        QCOMPARE(SeriesLabels(*page->chart()), (QStringList{"Olivia", "Liam"}));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier); // Share per million
        // A mnemonic clicks after a short animation.
        QTRY_VERIFY(Child<QAbstractButton>(window, popularity_page_names::kShare)->isChecked());
        // Waits for Share to be checked first, since this key goes to the same page and both
        // buttons change the chart.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier); // Girls
        QTRY_VERIFY(Child<QAbstractButton>(window, popularity_page_names::kGirls)->isChecked());
        // Per million girls of 2024: Olivia 14,718 of 1,613,188, Liam 34.
        QCOMPARE(qRound(page->chart()->series().at(0).values.back()), 9124);
        // 34 of 1,613,188 girls is 21.08 per million. The many boys named Liam must not count
        // while Girls is chosen.
        QCOMPARE(qRound(page->chart()->series().at(1).values.back()), 21);
        // Back to both sexes before the picture is made; the two names must still have one line
        // each.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier); // Both
        QTRY_VERIFY(Child<QAbstractButton>(window, popularity_page_names::kBoth)->isChecked());
        QCOMPARE(SeriesLabels(*page->chart()), (QStringList{"Olivia", "Liam"}));

        ui::PopularityChart* chart = page->chart();
        for (int presses = 0; QApplication::focusWidget() != chart; ++presses) {
            QVERIFY2(presses < 10, "Tab never reaches the chart");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Without a year chosen yet, End goes to the last one, and Left then steps back from it.
        QTest::keyClick(chart, Qt::Key_End);
        QCOMPARE(chart->hoveredYear(), 2024);
        QTest::keyClick(chart, Qt::Key_Left);
        QCOMPARE(chart->hoveredYear(), 2023);

        QTest::keyClick(chart, Qt::Key_P, Qt::AltModifier); // Copy Picture
        // The mnemonic clicks with a delay, so the clipboard is polled; the saved file below is
        // awaited in the same way.
        QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
        QTest::keyClick(chart, Qt::Key_V, Qt::AltModifier); // Save PNG...
        QTRY_VERIFY(QFile::exists(saved));
        QImage picture;
        QVERIFY(picture.load(saved, "PNG"));
        // The file holds the chart at twice its size on screen, so that it stays sharp when
        // enlarged or printed.
        QCOMPARE(picture.size(), chart->size() * 2);
        QVERIFY(started->fakes.messageBoxes.shown.empty());
    }

    void boxTakesFiveNamesAndReportsThoseWithoutRecords()
    {
        const auto started = test::StartMainWindow();
        Child<QToolButton>(started->window.get(), main_window_names::kPopularityButton)->click();
        ui::PopularityPage* page = ShownPopularityPage(*started->window);
        // Emma, Aabida, Mary, Noah and John take the five places: "emma" is a repeat, and "John
        // [1]" counts as John. Aabida has no records, which leaves four lines.
        page->showNames({"Emma, emma, Aabida, Mary, Noah, John [1], Liam, Olivia"});
        QCOMPARE(SeriesLabels(*page->chart()), (QStringList{"Emma", "Mary", "Noah", "John"}));
        QVERIFY(page->summary().contains("No U.S. records of Aabida."));
        QVERIFY(page->summary().contains("The chart shows the first five names."));
        // With no line left, the chart shows its message instead, and there is no picture worth
        // saving, so the button must be off.
        page->showNames({"Zzyzx"});
        QVERIFY(page->chart()->series().isEmpty());
        QCOMPARE(page->chart()->message(), QString("No U.S. records of these names."));
        QVERIFY(!Child<QAbstractButton>(started->window.get(), popularity_page_names::kSaveButton)->isEnabled());
    }
};

QTEST_MAIN(PopularityWindowTest)
#include "popularity_window_test.moc"
