// Popularity in the window: the trend line beside the meanings of
// dictionary names (the dictionary page, Generator 1, the Favourites page),
// none for a Generator 2 name, "No U.S. records" for a name without them;
// the chart page reached from the trend line, the name lists' "Show
// Popularity" and by keyboard alone, its picture copied and saved.
#include "fake_desktop.h"
#include "find_child.h"
#include "test_data_folder.h"

#include "core/random_source.h"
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
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace dictionary_page_names = tamsel::ui::dictionary_page_names;
namespace main_window_names = tamsel::ui::main_window_names;
namespace generator_page_names = tamsel::ui::generator_page_names;
namespace favourites_page_names = tamsel::ui::favourites_page_names;
namespace popularity_page_names = tamsel::ui::popularity_page_names;

using namespace tamsel;
using test::Child;

class PopularityWindowTest : public QObject {
    Q_OBJECT

private:
    struct Started {
        test::FakeDesktop fakes;
        ui::ProgramState state;
        std::unique_ptr<ui::MainWindow> window;
    };

    std::unique_ptr<test::TestDataFolder> dataHome_;

    static std::unique_ptr<Started> Start()
    {
        auto started = std::make_unique<Started>();
        started->window = std::make_unique<ui::MainWindow>(started->state, started->fakes.desktop);
        started->window->show();
        started->window->activateWindow();
        if (!QTest::qWaitForWindowActive(started->window.get()))
            qFatal("the main window is not active");
        return started;
    }

    // The glance of the page shown.
    static ui::PopularityGlance* ShownGlance(QWidget* window)
    {
        for (auto* glance : window->findChildren<ui::PopularityGlance*>()) {
            if (glance->isVisible())
                return glance;
        }
        qFatal("no glance is shown");
    }

    static QListView* SearchAndSelect(ui::MainWindow& window, const QString& text, const QString& name)
    {
        auto* find = Child<QLineEdit>(&window, dictionary_page_names::kSearchBox);
        find->setText(text);
        QTest::keyClick(find, Qt::Key_Return);
        auto* list = Child<QListView>(&window, dictionary_page_names::kList);
        const QModelIndexList found =
            list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        if (found.isEmpty())
            qFatal("no %s found", qPrintable(name));
        list->setCurrentIndex(found.first());
        return list;
    }

    static ui::PopularityPage* ShownPopularityPage(ui::MainWindow& window)
    {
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
        dataHome_ = std::make_unique<test::TestDataFolder>();
        QVERIFY(dataHome_->isValid());
    }

    void cleanup() { dataHome_.reset(); }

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
        const auto started = Start();
        SearchAndSelect(*started->window, search, name);
        ui::PopularityGlance* glance = ShownGlance(started->window.get());
        QCOMPARE(glance->figureLine(), figures);
        QList<QColor> shown;
        for (const ui::ChartSeries& series : glance->trendLine()->series())
            shown.append(series.colour);
        QCOMPARE(shown, colours);
        // The meaning keeps all its text beside the glance, within the page.
        auto* meaning = Child<QTextEdit>(started->window.get(), dictionary_page_names::kMeaning);
        QVERIFY(meaning->geometry().right() < glance->geometry().left());
        QVERIFY(meaning->toPlainText().startsWith(name.section(' ', 0, 0)));
        QVERIFY(glance->parentWidget()->rect().contains(glance->geometry()));
    }

    void nameWithoutRecordsSaysSo()
    {
        const auto started = Start();
        SearchAndSelect(*started->window, "aabida", "Aabida");
        ui::PopularityGlance* glance = ShownGlance(started->window.get());
        QVERIFY(glance->trendLine()->series().isEmpty());
        QCOMPARE(glance->trendLine()->message(), QString("No U.S. records"));
        QCOMPARE(glance->figureLine(), QString());
    }

    void newSearchEmptiesTheGlance()
    {
        const auto started = Start();
        SearchAndSelect(*started->window, "olivia", "Olivia");
        auto* find = Child<QLineEdit>(started->window.get(), dictionary_page_names::kSearchBox);
        find->setText("zzzzz");
        QTest::keyClick(find, Qt::Key_Return);
        ui::PopularityGlance* glance = ShownGlance(started->window.get());
        QVERIFY(glance->trendLine()->series().isEmpty());
        QCOMPARE(glance->shownName(), QString());
    }

    void generatorOneNamesHaveTheTrendLineGeneratorTwoNamesNone()
    {
        const auto started = Start();
        ui::MainWindow& window = *started->window;
        Child<QToolButton>(&window, main_window_names::kGeneratorButton)->click();
        window.generatorPage()->setRandomSource(std::make_unique<SeededRandomSource>(20151201));
        window.generatorPage()->checkAllLetters();
        window.generatorPage()->generateFromLetters();
        auto* names = Child<QListView>(&window, generator_page_names::kGeneratedList);
        names->setCurrentIndex(names->model()->index(0, 0));
        ui::PopularityGlance* glance = ShownGlance(&window);
        QVERIFY(!glance->shownName().isEmpty());
        QVERIFY(!glance->trendLine()->series().isEmpty() || !glance->trendLine()->message().isEmpty());

        // Generator 2 draws from the user's own lists: no meaning, no glance.
        started->fakes.folders.programFolder = dataHome_->path() + '/';
        const QString folder = dataHome_->filePath("Name");
        QDir().mkpath(folder);
        QFile list(folder + "/Popular.txt");
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("Olivia\r\nLiam\r\n");
        list.close();
        Child<QAbstractButton>(&window, generator_page_names::kRefreshButton)->click();  // Refresh
        Child<QAbstractButton>(&window, generator_page_names::kCheckAllButton)->click(); // Check All
        window.generatorPage()->generateFromCategories();
        QVERIFY2(names->model()->rowCount() > 0,
                 qPrintable(started->fakes.messageBoxes.shown.empty() ? QString("no names")
                                                                      : started->fakes.messageBoxes.shown.back().Text));
        names->setCurrentIndex(names->model()->index(0, 0));
        QCOMPARE(glance->shownName(), QString());
        QVERIFY(glance->trendLine()->series().isEmpty());
        QCOMPARE(glance->trendLine()->message(), QString());
    }

    void favouritesMeaningHasTheTrendLine()
    {
        QDir().mkpath(dataHome_->filePath("Korvel/Tamsel"));
        QFile file(dataHome_->filePath("Korvel/Tamsel/Favourites.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Emma [1]\n");
        file.close();
        const auto started = Start();
        Child<QToolButton>(started->window.get(), main_window_names::kFavouritesButton)->click();
        auto* favourites = Child<QListView>(started->window.get(), favourites_page_names::kList);
        favourites->setCurrentIndex(favourites->model()->index(0, 0));
        QCOMPARE(ShownGlance(started->window.get())->figureLine(), QString("2024: #2 \u00b7 13,485 girls"));
    }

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
        const auto started = Start();
        SearchAndSelect(*started->window, "ann", "Anna [2]");
        ui::PopularityGlance* glance = ShownGlance(started->window.get());
        if (key == 0) {
            QTest::mouseClick(glance->trendLine(), Qt::LeftButton);
        } else {
            auto* meaning = Child<QWidget>(started->window.get(), dictionary_page_names::kMeaning);
            meaning->setFocus();
            QTest::keyClick(meaning, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(glance->trendLine()));
            QTest::keyClick(glance->trendLine(), Qt::Key(key));
        }
        ui::PopularityPage* page = ShownPopularityPage(*started->window);
        QVERIFY(page != nullptr);
        QCOMPARE(SeriesLabels(*page->chart()), QStringList{"Anna"});
        QVERIFY(Child<QToolButton>(started->window.get(), main_window_names::kPopularityButton)->isChecked());
    }

    void showPopularityFromTheListsMenuAndShortcut()
    {
        const auto started = Start();
        QListView* list = SearchAndSelect(*started->window, "liam", "Liam [1]");
        auto* command = list->findChild<QAction*>(popularity_page_names::kShowButton);
        QVERIFY(command != nullptr);
        QCOMPARE(command->text(), QString("Show Popularity"));
        QVERIFY(list->actions().contains(command));
        list->setFocus();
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
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        const QString saved = dataHome_->filePath("chart.png");
        started->fakes.dialogs.savePath = saved;
        QWidget* sidebarButton = Child<QToolButton>(window, main_window_names::kPopularityButton);
        for (int presses = 0; QApplication::focusWidget() != sidebarButton; ++presses) {
            QVERIFY2(presses < 40, "Tab never reaches the Popularity button");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(sidebarButton, Qt::Key_Space);
        auto* names = Child<QLineEdit>(window, popularity_page_names::kNames);
        QCOMPARE(QApplication::focusWidget(), names);
        QTest::keyClicks(names, "olivia, Liam");
        QTest::keyClick(names, Qt::Key_Return);
        ui::PopularityPage* page = ShownPopularityPage(*window);
        QCOMPARE(SeriesLabels(*page->chart()), (QStringList{"Olivia", "Liam"}));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier); // Share per million
        // A mnemonic clicks after a short animation.
        QTRY_VERIFY(Child<QAbstractButton>(window, popularity_page_names::kShare)->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier); // Girls
        QTRY_VERIFY(Child<QAbstractButton>(window, popularity_page_names::kGirls)->isChecked());
        // Per million girls of 2024: Olivia 14,718 of 1,613,188, Liam 34.
        QCOMPARE(qRound(page->chart()->series().at(0).values.back()), 9124);
        QCOMPARE(qRound(page->chart()->series().at(1).values.back()), 21);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier); // Both
        QTRY_VERIFY(Child<QAbstractButton>(window, popularity_page_names::kBoth)->isChecked());
        QCOMPARE(SeriesLabels(*page->chart()), (QStringList{"Olivia", "Liam"}));

        ui::PopularityChart* chart = page->chart();
        for (int presses = 0; QApplication::focusWidget() != chart; ++presses) {
            QVERIFY2(presses < 10, "Tab never reaches the chart");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(chart, Qt::Key_End);
        QCOMPARE(chart->hoveredYear(), 2024);
        QTest::keyClick(chart, Qt::Key_Left);
        QCOMPARE(chart->hoveredYear(), 2023);

        QTest::keyClick(chart, Qt::Key_P, Qt::AltModifier); // Copy Picture
        QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
        QTest::keyClick(chart, Qt::Key_V, Qt::AltModifier); // Save PNG...
        QTRY_VERIFY(QFile::exists(saved));
        QImage picture;
        QVERIFY(picture.load(saved, "PNG"));
        QCOMPARE(picture.size(), chart->size() * 2);
        QVERIFY(started->fakes.messageBoxes.shown.empty());
    }

    void boxTakesFiveNamesAndReportsThoseWithoutRecords()
    {
        const auto started = Start();
        Child<QToolButton>(started->window.get(), main_window_names::kPopularityButton)->click();
        ui::PopularityPage* page = ShownPopularityPage(*started->window);
        page->showNames({"Emma, emma, Aabida, Mary, Noah, John [1], Liam, Olivia"});
        QCOMPARE(SeriesLabels(*page->chart()), (QStringList{"Emma", "Mary", "Noah", "John"}));
        QVERIFY(page->summary().contains("No U.S. records of Aabida."));
        QVERIFY(page->summary().contains("The chart shows the first five names."));
        page->showNames({"Zzyzx"});
        QVERIFY(page->chart()->series().isEmpty());
        QCOMPARE(page->chart()->message(), QString("No U.S. records of these names."));
        QVERIFY(!Child<QAbstractButton>(started->window.get(), popularity_page_names::kSaveButton)->isEnabled());
    }
};

QTEST_MAIN(PopularityWindowTest)
#include "popularity_window_test.moc"
