// A user's whole visit, start to close, for the leak check of the sanitizer
// build: start-up, listing every name, both generators, saving, closing.
#include "fake_desktop.h"

#include "test_files.h"
#include "ui/main_window.h"
#include "ui/main_window_names.h"
#include "ui/pages/dictionary_page_names.h"
#include "ui/pages/generator_page.h"
#include "ui/pages/generator_page_names.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace dictionary_page_names = tamsel::ui::dictionary_page_names;
namespace main_window_names = tamsel::ui::main_window_names;
namespace generator_page_names = tamsel::ui::generator_page_names;

using namespace tamsel;

// One long test in place of several, since each step works on the state the previous one left
// behind.
class WalkthroughTest : public QObject {
    Q_OBJECT

private slots:
    void startSearchGenerateSaveClose()
    {
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkdir("Name"));
        // Gives the category generator a name file to draw from; it is written before the window
        // is created.
        QVERIFY(test::WriteBytes(program.filePath("Name/Irish.txt"), "Aine\r\nCiaran\r\n"));

        test::FakeDesktop fakes;
        fakes.folders.programFolder = program.path() + "/";
        fakes.folders.temporaryFolder = program.path() + "/";
        // Declared before the window, as are the fakes, because the window is given both and must
        // be destroyed first.
        ui::ProgramState state;
        auto window = std::make_unique<ui::MainWindow>(state, fakes.desktop);
        window->show();

        auto* find = window->findChild<QLineEdit*>(dictionary_page_names::kSearchBox);
        find->setText("470356-804467");
        QTest::keyClick(find, Qt::Key_Return);
        // Pins the size of the full list, so a change to the name data has to be matched here.
        QCOMPARE(window->findChild<QAbstractItemView*>(dictionary_page_names::kList)->model()->rowCount(), 44139);

        QTest::mouseClick(window->findChild<QToolButton*>(main_window_names::kGeneratorButton), Qt::LeftButton);
        ui::GeneratorPage* generators = window->generatorPage();
        generators->checkAllLetters();
        generators->generateFromLetters();
        auto* generated = window->findChild<QAbstractItemView*>(generator_page_names::kGeneratedList);
        // All letters together give 120 rows.
        QCOMPARE(generated->model()->rowCount(), 24 * 5);
        window->findChild<QPushButton*>(generator_page_names::kCheckAllButton)->click();
        generators->generateFromCategories();
        // The same list now has 20 rows and not 140, so a new run replaces the earlier names
        // instead of adding to them.
        QCOMPARE(generated->model()->rowCount(), 20);
        generators->saveGeneratedNames();
        QVERIFY(QFile::exists(program.filePath("Generated Names.txt")));

        QTest::mouseClick(window->findChild<QToolButton*>(main_window_names::kMoreSoftwareButton), Qt::LeftButton);
        // No step so far, saving included, may have raised a message box.
        QVERIFY(fakes.messageBoxes.shown.empty());
        window->close();
        // Destroys the window while the state and the fakes still exist, so whatever it fails to
        // free is left for the leak check to report.
        window.reset();
    }
};

QTEST_MAIN(WalkthroughTest)
#include "walkthrough_test.moc"
