// Every fixed-position window and dialog, each tab of it shown in turn: all
// captions show whole and no two captioned controls cover each other. CMake
// runs this program twice, at 100 % and with QT_SCALE_FACTOR=2 at 200 %.
#include "fake_desktop.h"
#include "layout_check.h"
#include "test_data_folder.h"

#include "ui/dialogs/about_box.h"
#include "ui/dialogs/donate_dialog.h"
#include "ui/dialogs/search_options_dialog.h"
#include "ui/dialogs/update_check_dialog.h"
#include "ui/main_window.h"
#include "ui/program_state.h"
#include "ui/settings/program_settings.h"
#include "ui/widgets/sidebar.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tamsel;

namespace {

// Faults the program has had from the start, which a fix would change the
// look of: the header's title box reaches one pixel under the version box
// beside it (its short text never does), and the sidebar's "MORE Software "
// button is a little narrower than the style asks for its picture and text.
bool IsKnownFault(const QString& fault)
{
    const bool titleAndVersion =
        (fault.startsWith(QLatin1String("title (\"Tamsel\") covers lu ")) ||
         (fault.startsWith(QLatin1String("lu (")) && fault.endsWith(QLatin1String(" covers title (\"Tamsel\")"))));
    return titleAndVersion ||
           (fault.startsWith(QLatin1String("sbMore (")) && fault.contains(QLatin1String(" wide, its caption needs ")));
}

QStringList NewFaults(const QWidget* window)
{
    QStringList faults = test::LayoutFaults(window);
    faults.removeIf(IsKnownFault);
    return faults;
}

// The faults of `window` with every tab of every tab control shown in turn.
QStringList FaultsOnEveryTab(QWidget* window)
{
    QStringList faults = NewFaults(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        const int shown = tabs->currentIndex();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            for (const QString& fault : NewFaults(window))
                faults << tabs->tabText(tab) + ": " + fault;
        }
        tabs->setCurrentIndex(shown);
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private:
    test::FakeDesktop fakes_;
    QTemporaryDir folder_;
    // The favourites page reads the per-user data folder: never the real one.
    test::TestDataFolder dataFolder_;
    std::unique_ptr<ui::ProgramSettings> settings_;
    std::unique_ptr<ui::ProgramState> state_;

    void Check(QWidget* window)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList faults = FaultsOnEveryTab(window);
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        QVERIFY(dataFolder_.isValid());
        fakes_.folders.temporaryFolder = folder_.path() + '/';
        settings_ = std::make_unique<ui::ProgramSettings>(folder_.path());
        state_ = std::make_unique<ui::ProgramState>();
    }

    void mainWindowPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("Dictionary") << int(ui::SidebarPage::Dictionary);
        QTest::newRow("Name Generator") << int(ui::SidebarPage::Generator);
        QTest::newRow("Favourites") << int(ui::SidebarPage::Favourites);
        QTest::newRow("Popularity") << int(ui::SidebarPage::Popularity);
        QTest::newRow("Support Us!") << int(ui::SidebarPage::Support);
        QTest::newRow("MORE Software") << int(ui::SidebarPage::MoreSoftware);
    }

    void mainWindowPages()
    {
        QFETCH(int, page);
        ui::MainWindow window(*state_, fakes_.desktop);
        window.showSidebarPage(static_cast<ui::SidebarPage>(page));
        Check(&window);
    }

    void contributorPage()
    {
        ui::MainWindow window(*state_, fakes_.desktop);
        window.showContributorPage();
        Check(&window);
    }

    void searchOptionsDialog()
    {
        SearchOptions options;
        ui::SearchOptionsDialog dialog(options);
        Check(&dialog);
    }

    void donateDialog()
    {
        ui::DonateDialog dialog(fakes_.desktop, *settings_);
        Check(&dialog);
    }

    void aboutBox()
    {
        ui::AboutBox box(fakes_.desktop, *settings_);
        Check(&box);
    }

    void updateCheckDialog()
    {
        ui::UpdateCheckDialog dialog(fakes_.desktop, *settings_, ui::MainWindow::kProductNumber);
        Check(&dialog);
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
