/*
 * Checks the main window as a whole: what it reads and reports at start, its title, size and
 * placing, the way between its pages, the status bar, the dialogs it opens and several windows
 * side by side. Nearly every test calls Start(), which prepares fake desktop services, builds a
 * window on them and hands both back in one object; the test then acts on the window and reads the
 * result from its controls or from what the fakes recorded. Stored values and failures have to be
 * planted before the window is built, because its constructor already reads and writes settings.
 * Where a modal dialog blocks the test, a timer queued beforehand acts from inside the dialog's
 * event loop.
 */
#include "fake_desktop.h"
#include "find_child.h"
#include "platform/qt_message_boxes.h"
#include "platform/scratch_folder.h"
#include "test_data_folder.h"

#include "test_files.h"
#include "ui/dialogs/search_options_dialog.h"
#include "ui/dialogs/search_options_dialog_names.h"
#include "ui/main_window.h"
#include "ui/main_window_names.h"
#include "ui/pages/contributor_page_names.h"
#include "ui/pages/dictionary_page.h"
#include "ui/pages/dictionary_page_names.h"
#include "ui/pages/favourites_page_names.h"
#include "ui/pages/generator_page.h"
#include "ui/pages/generator_page_names.h"
#include "ui/pages/more_software_page_names.h"
#include "ui/pages/popularity_page_names.h"
#include "ui/pages/support_page_names.h"
#include "ui/widgets/elided_label.h"
#include "ui/widgets/system_status_bar.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace dictionary_page_names = tamsel::ui::dictionary_page_names;
namespace main_window_names = tamsel::ui::main_window_names;
namespace generator_page_names = tamsel::ui::generator_page_names;
namespace favourites_page_names = tamsel::ui::favourites_page_names;
namespace popularity_page_names = tamsel::ui::popularity_page_names;
namespace support_page_names = tamsel::ui::support_page_names;
namespace more_software_page_names = tamsel::ui::more_software_page_names;
namespace search_options_dialog_names = tamsel::ui::search_options_dialog_names;
namespace contributor_page_names = tamsel::ui::contributor_page_names;

using namespace tamsel;
using test::Child;

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Everything one window needs, kept for as long as the window. Members are destroyed in
    // reverse order, so the window, declared last, goes before the state, the recorder and the
    // fakes it was built on; a new member that the window uses belongs above it.
    struct Started {
        test::FakeDesktop fakes;
        test::DonateDialogRecorder donateDialogs;
        ui::ProgramState state;
        // The donate dialogs run, each for "Tamsel", number 27.
        int DonateShown() const
        {
            for (const test::DonateDialogRecorder::Run& run : donateDialogs.runs) {
                // A run for another product turns the result into -1, which no test expects, so a
                // wrong run fails the check on the count as well.
                if (run.ProductName != "Tamsel" || run.ProductNumber != 27)
                    return -1;
            }
            return static_cast<int>(donateDialogs.runs.size());
        }
        std::unique_ptr<ui::MainWindow> window;
    };

    // A null pointer means that no value is stored, while a pointer to an empty string means a
    // stored but empty one; the window treats these as separate cases, so the tests must be able
    // to say which they want. The object lives on the heap so that its members keep their
    // addresses when it is returned.
    static std::unique_ptr<Started> Start(const QString* showAtStart = nullptr, bool failWrites = false,
                                          bool wrongType = false)
    {
        auto started = std::make_unique<Started>();
        // The value must be in place now: the constructor reads it to decide about the donate
        // dialog.
        if (showAtStart)
            started->fakes.userStrings.values[{"Software\\Korvel\\Support", "27"}] = *showAtStart;
        started->fakes.userStrings.failWrites = failWrites;
        started->fakes.userStrings.readsWrongType = wrongType;
        // The window runs its donate dialog through this hook, and does so while it is being
        // constructed, so the recorder goes in first.
        started->state.runDonateDialog = started->donateDialogs.Runner();
        started->window = std::make_unique<ui::MainWindow>(started->state, started->fakes.desktop);
        return started;
    }

    // Works through the search box like a user, Enter included. The key is sent straight to the
    // box, so the window need not be shown.
    static void Search(QWidget* window, const QString& text)
    {
        auto* find = Child<QLineEdit>(window, dictionary_page_names::kSearchBox);
        find->setText(text);
        QTest::keyClick(find, Qt::Key_Return);
    }

    // The favourites page reads the per-user data folder: never the real one.
    test::TestDataFolder dataHome_;

private slots:
    // Runs once before the other tests. If it fails, QtTest runs none of them, so no window is
    // built without the substitute data folder.
    void initTestCase() { QVERIFY(dataHome_.isValid()); }

    // The dialog appears when the value is missing, empty or exactly "1", and anything else keeps
    // it away. The last row shows that blanks are not trimmed: " 1" is not "1".
    void showAtStartDecidesTheDonateDialog_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("no value yet") << false << QString() << 1;
        QTest::newRow("1") << true << QString("1") << 1;
        QTest::newRow("empty") << true << QString("") << 1;
        QTest::newRow("0") << true << QString("0") << 0;
        QTest::newRow("yes") << true << QString("yes") << 0;
        QTest::newRow("blank then 1") << true << QString(" 1") << 0;
    }

    void showAtStartDecidesTheDonateDialog()
    {
        QFETCH(bool, stored);
        QFETCH(QString, value);
        QFETCH(int, shown);
        // Without a stored value the text of the row is ignored. The window is not shown here, so
        // the count covers the constructor alone.
        const auto started = Start(stored ? &value : nullptr);
        QCOMPARE(started->DonateShown(), shown);
        // An unexpected text such as "yes" counts as a no and is not reported as an error.
        QVERIFY(started->fakes.messageBoxes.shown.empty());
    }

    // An unreadable value is not treated like a missing one: a missing value shows the dialog, a
    // wrong type gives an error message and no dialog. The message carries the name of the value,
    // 27.
    void valueOfTheWrongTypeIsReportedAndShowsNothing()
    {
        const auto started = Start(nullptr, false, true);
        QCOMPARE(started->DonateShown(), 0);
        QCOMPARE(started->fakes.messageBoxes.TextsOf(test::FakeMessageBoxes::Kind::Error),
                 QStringList{"Invalid data type for '27'"});
    }

    // The path goes under "Software\\Korvel", while the setting for the dialog is read from the
    // "Support" key below it. Both values are called 27, so the key is what tells them apart.
    void startRecordsTheProgramPath()
    {
        const auto started = Start();
        QCOMPARE(started->fakes.userStrings.ValueOf("Software\\Korvel", "27"), QString("/opt/tamsel/tamsel"));
    }

    // Only writing fails here, reading still works. So there must be one message, the dialog as
    // for a missing value, and a window that goes on to search.
    void failedPathWriteIsReportedAndTheWindowStillWorks()
    {
        const auto started = Start(nullptr, true);
        QCOMPARE(started->fakes.messageBoxes.TextsOf(test::FakeMessageBoxes::Kind::Error),
                 QStringList{"Error creating system registry entry"});
        QCOMPARE(started->DonateShown(), 1);
        Search(started->window.get(), "aaron");
        QCOMPARE(Child<QListView>(started->window.get(), dictionary_page_names::kList)->model()->rowCount(), 5);
    }

    void windowAsItStarts()
    {
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        QCOMPARE(window->windowTitle(), QString("Tamsel [44139 Names]"));
        QCOMPARE(window->size(), QSize(737, 591));
        // Equal smallest and largest sizes are what makes the window impossible to resize.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // The window is not shown yet, so isVisible() would be false for any control in it.
        // isVisibleTo() asks whether the bar would appear once the window does.
        QVERIFY(!window->pages()->tabBar()->isVisibleTo(window));
        QCOMPARE(window->pages()->currentWidget()->objectName(), QString(dictionary_page_names::kPage));
        QVERIFY(Child<QToolButton>(window, main_window_names::kDictionaryButton)->isChecked());
        QCOMPARE(Child<QLabel>(window, main_window_names::kTitle)->text(), QString("Tamsel"));
        QCOMPARE(Child<QLabel>(window, main_window_names::kVersion)->text(), QString("2015.12"));
        QCOMPARE(window->pages()->count(), 7); // Popularity is the seventh
        const QStringList hints = {Child<QToolButton>(window, main_window_names::kHomeButton)->toolTip(),
                                   Child<QToolButton>(window, main_window_names::kAboutButton)->toolTip(),
                                   Child<QToolButton>(window, main_window_names::kUpdateButton)->toolTip(),
                                   Child<QToolButton>(window, main_window_names::kDonateButton)->toolTip()};
        QCOMPARE(hints, (QStringList{"Visit Homepage", "About", "Update Checker", "Donate"}));
        // Building the window must leave the shared options at their default values.
        QVERIFY(started->state.searchOptions == SearchOptions{});
    }

    void sidebarShowsThePageOfEachButton()
    {
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        window->show();
        // The dictionary comes last because the window starts on it: as the first click it would
        // change nothing and prove little.
        const std::pair<const char*, const char*> clicks[] = {
            {main_window_names::kGeneratorButton, generator_page_names::kPage},
            {main_window_names::kFavouritesButton, favourites_page_names::kPage},
            {main_window_names::kPopularityButton, popularity_page_names::kPage},
            {main_window_names::kSupportButton, support_page_names::kPage},
            {main_window_names::kMoreSoftwareButton, more_software_page_names::kPage},
            {main_window_names::kDictionaryButton, dictionary_page_names::kPage}};
        const char* buttons[] = {main_window_names::kGeneratorButton,    main_window_names::kFavouritesButton,
                                 main_window_names::kPopularityButton,   main_window_names::kSupportButton,
                                 main_window_names::kMoreSoftwareButton, main_window_names::kDictionaryButton};
        for (const auto& [button, page] : clicks) {
            QTest::mouseClick(Child<QToolButton>(window, button), Qt::LeftButton);
            QCOMPARE(window->pages()->currentWidget()->objectName(), QString(page));
            // Exactly the clicked button may be checked, so each click also proves that the button
            // before it was released. The names are C strings, hence qstrcmp instead of comparing
            // pointers.
            for (const char* other : buttons)
                QCOMPARE(Child<QToolButton>(window, other)->isChecked(), qstrcmp(other, button) == 0);
        }
    }

    void headerOpensHomePageAndProgramFolder()
    {
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        window->show();
        QTest::mouseClick(Child<QToolButton>(window, main_window_names::kHomeButton), Qt::LeftButton);
        // The version label answers a double click and opens the program's folder; the home page
        // button needs a single click.
        QTest::mouseDClick(Child<QLabel>(window, main_window_names::kVersion), Qt::LeftButton);
        const auto& opened = started->fakes.shell.opened;
        // Has to come before the two accesses below: QCOMPARE leaves the test when the size is
        // wrong, so the indexes 0 and 1 exist.
        QCOMPARE(opened.size(), 2u);
        QCOMPARE(opened[0].Target, QString("https://korvel.example.com/"));
        QCOMPARE(opened[1].Target, QString("/opt/tamsel/"));
    }

    void donateButtonShowsTheDialogWhateverTheSetting()
    {
        // With "0" no dialog runs at start, so the single run counted below can only come from the
        // button.
        const QString never = "0";
        const auto started = Start(&never);
        started->window->show();
        QTest::mouseClick(Child<QToolButton>(started->window.get(), main_window_names::kDonateButton), Qt::LeftButton);
        QCOMPARE(started->DonateShown(), 1);
    }

    void statusBarTicksEverySecondAlsoUnderAModalDialog()
    {
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        ui::SystemStatusBar* bar = window->systemStatusBar();
        // These are the texts before the first refresh and not readings of the fake: the power
        // panel changes to "-" further down although the test never touches the charge.
        QCOMPARE(bar->panelText(0), QString("Memory Usage : 100%"));
        QCOMPARE(bar->panelText(1), QString("Power : 100%"));
        QCOMPARE(bar->panelText(2), QString("System Uptime : -"));
        QCOMPARE(bar->panelText(3), QString("https://korvel.example.com/"));

        started->fakes.systemFigures.memoryLoad = 37;
        // 50 days of 86,400,000 ms make 4,320,000,000, more than the 4,294,967,296 a 32-bit
        // counter can hold. The other 3,661,000 ms are one hour, one minute and one second. The
        // ull suffix makes the multiplication 64 bits wide, where an int would overflow.
        started->fakes.systemFigures.uptime = 50ull * 86'400'000 + 3'661'000; // past the 32-bit wrap
        window->show();
        QString uptimeSeenInDialog;
        // One and a half seconds leave time for a tick of the one-second timer. The timer has to
        // be started before the dialog opens, since that call does not return until the dialog is
        // closed.
        QTimer::singleShot(1500, [&] {
            // Read while the dialog is still open; reading it afterwards would not show whether
            // the bar ticked during the dialog.
            uptimeSeenInDialog = bar->panelText(2);
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        // Blocks in the dialog's own event loop until the timer above rejects the dialog. The
        // variables captured by reference therefore outlive their use.
        window->openSearchOptions();
        QCOMPARE(uptimeSeenInDialog, QString("System Uptime : 50 Day(s) 1 Hour(s) 1 Minute(s) 1 Second(s)"));
        QCOMPARE(bar->panelText(0), QString("Memory Usage : 37%"));
        QCOMPARE(bar->panelText(1), QString("Power : -"));
    }

    void windowsOpenCentredAndApart()
    {
        const auto started = Start();
        ui::MainWindow* first = started->window.get();
        const QRect screen = first->screen()->availableGeometry();
        // Compared before the window is shown, while no frame of the window system can have
        // shifted it.
        QCOMPARE(first->geometry().center(), screen.center());
        first->show();

        QTest::mouseDClick(Child<QLabel>(first, main_window_names::kProgramIcon), Qt::LeftButton);
        // The second window is a child object of the first, which is how it can be found here; it
        // also means that the first window deletes it with itself.
        auto* second = first->findChild<ui::MainWindow*>();
        QVERIFY(second);
        QVERIFY(second->pos() != first->pos());
        // Centred too, only a small step away (the shown first window may also
        // have moved by its frame).
        const QPoint fromCentre = second->geometry().center() - screen.center();
        // The height the frame adds, 0 where the platform draws none. It widens the vertical limit
        // only, since the title bar sits above the contents.
        const int titleBar = first->frameGeometry().height() - first->geometry().height();
        QVERIFY2(std::abs(fromCentre.x()) <= 40 && std::abs(fromCentre.y()) <= 40 + titleBar,
                 qPrintable(QString("%1, %2").arg(fromCentre.x()).arg(fromCentre.y())));
    }

    // Each new window takes the first step no other window stands on, also
    // after one in the middle was closed.
    void newWindowNeverCoversAnother()
    {
        const auto started = Start();
        ui::MainWindow* first = started->window.get();
        first->show();
        first->openAnotherWindow();
        first->openAnotherWindow();
        // Direct children only: both new windows must belong to the first one and not to each
        // other.
        QList<ui::MainWindow*> opened = first->findChildren<ui::MainWindow*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(opened.size(), 2);
        // Frees a step between the first window and the last one. Choosing the place by the number
        // of windows could then land on the one still open.
        opened.front()->close();

        first->openAnotherWindow();

        QList<QPoint> places;
        // A closed window may live on as a hidden object, so only visible ones count. That leaves
        // the first window, the remaining second and the new one: 3.
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<const ui::MainWindow*>(window) && window->isVisible())
                places << window->pos();
        QCOMPARE(places.size(), 3);
        // A set drops equal positions, so it holds 3 only if no two windows stand on the same
        // spot.
        const QSet<QPoint> distinct(places.begin(), places.end());
        QCOMPARE(distinct.size(), 3);
    }

    // Every page's controls (what the focus can reach) keep the same left
    // and right edges, so nothing moves sideways between pages.
    void pagesShareTheirContentMargins()
    {
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        QTemporaryDir temporary;
        // Some pages write scratch files when they are visited, so the folder must exist before
        // the loop below opens them all.
        started->fakes.folders.temporaryFolder = temporary.path() + "/";
        window->show();
        QMap<QString, QPair<int, int>> edges;
        // Unites the rectangles of the visible controls that Tab can reach, in page coordinates.
        // An empty QRect adds nothing to a union, so the first control sets the start: one from 10
        // to 99 and one from 20 to 149 give the edges 10 and 149.
        const auto measure = [&] {
            QWidget* page = window->pages()->currentWidget();
            QRect content;
            for (QWidget* control : page->findChildren<QWidget*>())
                if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus) != 0)
                    content |= QRect(control->mapTo(page, QPoint(0, 0)), control->size());
            edges[page->objectName()] = {content.left(), content.right()};
        };
        // Taking the buttons from the sidebar itself includes a page added later without a change
        // here. The contributor page has no button there and is opened directly after the loop.
        for (QToolButton* button : Child<QWidget>(window, main_window_names::kSidebar)->findChildren<QToolButton*>()) {
            button->click();
            measure();
        }
        window->showContributorPage();
        measure();

        // The dictionary page is the measure for the others. An edge that is off by a single pixel
        // fails, and the message gives both pairs.
        const QPair<int, int> dictionary = edges.value(dictionary_page_names::kPage);
        for (auto page = edges.cbegin(); page != edges.cend(); ++page)
            QVERIFY2(page.value() == dictionary, qPrintable(QString("%1: %2 to %3, the dictionary %4 to %5")
                                                                .arg(page.key())
                                                                .arg(page.value().first)
                                                                .arg(page.value().second)
                                                                .arg(dictionary.first)
                                                                .arg(dictionary.second)));
    }

    // The real boxes take the font of the window they speak for and show
    // their focus from the start.
    void messageBoxesSpeakInTheWindowsFont()
    {
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        window->show();
        // Real boxes are used here instead of the fakes, so each of the calls below blocks until
        // its box is closed.
        platform::QtMessageBoxes boxes;
        const std::function<void()> shows[] = {
            [&] { boxes.Error(window, "e"); },
            [&] { boxes.Information(window, "i"); },
            [&] { boxes.Input(window, "c", "p", "d"); },
        };
        for (const auto& show : shows) {
            QFont seen;
            bool focusShown = false;
            // With a delay of 0 the timer fires as soon as an event loop runs, and the next one to
            // run is that of the box. It has to be queued before show(), which does not return
            // until the box is gone.
            QTimer::singleShot(0, window, [&] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box)
                    return;
                seen = box->font();
                // Qt styles draw focus marks in a window only when this attribute is set, which
                // normally happens with the first key that moves the focus.
                focusShown = box->testAttribute(Qt::WA_KeyboardFocusChange);
                // Ends the event loop of the box, so show() returns and the values collected can
                // be compared.
                box->close();
            });
            show();
            QCOMPARE(seen, window->font());
            QVERIFY(focusShown);
        }
    }

    void statusBarPanelsFitTheWindow_data()
    {
        QTest::addColumn<QString>("homePage");
        QTest::addColumn<bool>("elided");

        // The short address fits into the last panel as it is; the long one does not and has to be
        // shortened.
        QTest::newRow("short address") << QString("https://korvel.example.com/") << false;
        QTest::newRow("long address")
            << QString("https://korvel.example.com/a/very/long/path/to/the/home/page/of/the/maker.html") << true;
    }

    // Widths 140, 85 and 360, the last panel the rest of the 737 pixels; a
    // long address loses its middle, never its ends.
    void statusBarPanelsFitTheWindow()
    {
        QFETCH(QString, homePage);
        QFETCH(bool, elided);
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        auto* bar = new ui::SystemStatusBar(started->fakes.systemFigures, homePage, window);
        // Replaces the window's own status bar with one showing the address of the row; the window
        // takes ownership of it.
        window->setStatusBar(bar);
        window->show();
        // The panels have their final places only once the window is laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The first three widths add up to 585, which leaves 737 - 585 = 152 for the last.
        const int widths[] = {140, 85, 360, 152};
        int left = 0;
        for (int i = 0; i < 4; ++i) {
            const QRect panel(bar->panel(i)->mapTo(window, QPoint()), bar->panel(i)->size());
            QVERIFY2(window->rect().contains(panel), qPrintable(QString("panel %1").arg(i)));
            // Each panel must begin where the one before it ended: at 0, 140, 225 and 585. A gap,
            // an overlap or a border between them would fail here.
            QCOMPARE(panel.left(), left);
            QCOMPARE(panel.width(), widths[i]);
            left += widths[i];
        }
        QCOMPARE(left, window->width());
        auto* address = qobject_cast<ui::ElidedLabel*>(bar->panel(3));
        QVERIFY(address);
        // text() keeps the full address, while shownText() is what is drawn; shortening must not
        // change the former.
        QCOMPARE(address->text(), homePage);
        const QString shown = address->shownText();
        QCOMPARE(shown != homePage, elided);
        QVERIFY(address->fontMetrics().horizontalAdvance(shown) <= address->contentsRect().width());
        QVERIFY(shown.startsWith("https://"));
        // The last five characters are ".com/" in the short address and ".html" in the long one,
        // so both ends are seen to survive.
        QVERIFY(shown.endsWith(homePage.right(5)));
    }

    // Eliding a very long address costs far more than drawing it: the panel
    // does it when its text or width changes, not on each second's refresh.
    void statusBarElidesTheAddressOnlyWhenItChanges()
    {
        // A million characters are far more than the panel can show, so a needless shortening
        // would be costly.
        const QString homePage = "https://korvel.example.com/" + QString(1'000'000, 'x') + "/end.html";
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        auto* bar = new ui::SystemStatusBar(started->fakes.systemFigures, homePage, window);
        window->setStatusBar(bar);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* address = qobject_cast<ui::ElidedLabel*>(bar->panel(3));
        QVERIFY(address);
        // repaint() draws at once, where update() would only ask for it later, so the counter is
        // up to date on the next line.
        address->repaint();
        // How often the address is shortened while the window is laid out is left open, so the
        // later counts are compared with this one and not with a fixed number.
        const int afterShowing = address->elisions();
        QVERIFY(afterShowing >= 1);

        for (int second = 0; second < 5; ++second) {
            // Moves the uptime on by one second, so that each refresh has a new figure for another
            // panel while the address stays the same.
            started->fakes.systemFigures.uptime += 1000;
            bar->refreshFigures();
            bar->repaint();
            address->repaint();
        }
        QCOMPARE(address->elisions(), afterShowing);
        QVERIFY(address->shownText().endsWith("end.html"));

        // A new text must be shortened once more, and only once, or the panel would go on drawing
        // the old one.
        address->setText(homePage + "?again");
        address->repaint();
        QCOMPARE(address->elisions(), afterShowing + 1);
        QVERIFY(address->shownText().endsWith("?again"));
    }

    // The constant for "no figure" gives a dash. An empty battery is a real reading and must show
    // "0%", so the panel may not take 0 for missing.
    void powerPanelShowsTheCharge_data()
    {
        QTest::addColumn<int>("charge");
        QTest::addColumn<QString>("text");

        QTest::newRow("unknown") << platform::kNoBatteryFigure << QString("Power : -");
        QTest::newRow("full") << 100 << QString("Power : 100%");
        QTest::newRow("empty") << 0 << QString("Power : 0%");
        QTest::newRow("half") << 50 << QString("Power : 50%");
    }

    void powerPanelShowsTheCharge()
    {
        QFETCH(int, charge);
        QFETCH(QString, text);
        const auto started = Start();
        started->fakes.systemFigures.batteryCharge = charge;
        // Refreshes directly, so the test need not wait for the next tick. Panel 1 is the one for
        // the power.
        started->window->systemStatusBar()->refreshFigures();
        QCOMPARE(started->window->systemStatusBar()->panelText(1), text);
    }

    void optionsDialogStoresOnOkOnly()
    {
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        window->show();
        // The order matters: both rounds must start with the option off. In the first the box is
        // ticked and the dialog closed, so the option stays false; in the second it is ticked
        // again and confirmed, which makes it true.
        for (bool pressOk : {false, true}) {
            // Queued before the click on the options button, because that click returns only after
            // the dialog is closed.
            QTimer::singleShot(0, [pressOk] {
                auto* dialog = qobject_cast<ui::SearchOptionsDialog*>(QApplication::activeModalWidget());
                // Inside the lambda a failed QVERIFY leaves the lambda and not the test function.
                QVERIFY(dialog);
                QTest::mouseClick(dialog->findChild<QCheckBox*>(search_options_dialog_names::kAutoSearch),
                                  Qt::LeftButton);
                if (pressOk)
                    QTest::mouseClick(dialog->findChild<QPushButton*>(search_options_dialog_names::kOkButton),
                                      Qt::LeftButton);
                else
                    dialog->close();
            });
            QTest::mouseClick(Child<QPushButton>(window, dictionary_page_names::kOptionsButton), Qt::LeftButton);
            QCOMPARE(started->state.searchOptions.AutoSearch, pressOk);
        }
    }

    void secondWindowSharesTheListsAndOutlivesTheFirstsSearches()
    {
        const auto started = Start();
        ui::MainWindow* first = started->window.get();
        first->show();
        // Changed on purpose, so that the reset by the second window can be told from options that
        // were at their start values all along.
        started->state.searchOptions.BoyOn = false;
        QTest::mouseDClick(Child<QLabel>(first, main_window_names::kProgramIcon), Qt::LeftButton);
        auto* second = first->findChild<ui::MainWindow*>();
        QVERIFY(second);
        QVERIFY(second->isVisible());
        QCOMPARE(second->windowTitle(), QString("Tamsel [44139 Names]"));
        QCOMPARE(second->pages()->currentWidget()->objectName(), QString(dictionary_page_names::kPage));
        // One run for each window built, as no setting is stored that would prevent it.
        QCOMPARE(started->DonateShown(), 2);
        // Opening a window puts the shared options back to their start values.
        QVERIFY(started->state.searchOptions == SearchOptions{});

        // The searches alternate between the windows, and the first one searches again after the
        // second was closed. Each list must hold the result of its own window's last search: "z"
        // with 536 names in the first, "ann" with 123 in the second. The closed window still
        // exists as an object, so its list can be read.
        Search(second, "ann");
        Search(first, "aaron");
        second->close();
        Search(first, "z");
        QCOMPARE(Child<QListView>(first, dictionary_page_names::kList)->model()->rowCount(), 536);
        QCOMPARE(Child<QListView>(second, dictionary_page_names::kList)->model()->rowCount(), 123);
    }

    void moreSoftwareFillsOnFirstVisitAndReportsFailureAfterShowing()
    {
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        window->show();
        // A folder that does not exist makes filling the page fail. The window was built before
        // this line, so the folder is read on the visit and not at start.
        started->fakes.folders.temporaryFolder = "/no/such/folder/";
        QTest::mouseClick(Child<QToolButton>(window, main_window_names::kMoreSoftwareButton), Qt::LeftButton);
        // The page is in front in spite of the failure; the error goes to the fake boxes, which
        // keep its text and do not block the test.
        QCOMPARE(window->pages()->currentWidget()->objectName(), QString(more_software_page_names::kPage));
        const QStringList errors = started->fakes.messageBoxes.TextsOf(test::FakeMessageBoxes::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.front().contains("/no/such/folder/" + platform::ScratchFolderName()));
        auto* grid = Child<QTableView>(window, more_software_page_names::kGrid);
        QCOMPARE(grid->model()->rowCount(), 0);

        QTemporaryDir temporary;
        // The visit that failed must not count as the first one: with a usable folder, leaving the
        // page and coming back has to fill it.
        started->fakes.folders.temporaryFolder = temporary.path() + "/";
        QTest::mouseClick(Child<QToolButton>(window, main_window_names::kDictionaryButton), Qt::LeftButton);
        QTest::mouseClick(Child<QToolButton>(window, main_window_names::kMoreSoftwareButton), Qt::LeftButton);
        QCOMPARE(grid->model()->rowCount(), 21);
        // The list passes through a file in the scratch folder below the temporary one, which is
        // why a missing folder stopped it before.
        QVERIFY(QFile::exists(temporary.filePath(platform::ScratchFolderName() + "/more.txt")));
    }

    void supportAndContributorPagesLeadToEachOther()
    {
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        QTemporaryDir temporary;
        started->fakes.folders.temporaryFolder = temporary.path() + "/";
        window->show();
        QTest::mouseClick(Child<QToolButton>(window, main_window_names::kSupportButton), Qt::LeftButton);
        // The button is looked up inside the page shown and not in the whole window, so the way to
        // the other page must start from a control of this page.
        QTest::mouseClick(
            Child<QAbstractButton>(window->pages()->currentWidget(), support_page_names::kContributorListButton),
            Qt::LeftButton);
        QCOMPARE(window->pages()->currentWidget()->objectName(), QString(contributor_page_names::kPage));
        QCOMPARE(Child<QTableView>(window, contributor_page_names::kGrid)->model()->rowCount(), 4);
        // The contributor page has no sidebar button of its own and counts as part of Support, so
        // that button stays checked.
        QVERIFY(Child<QToolButton>(window, main_window_names::kSupportButton)->isChecked());
        QTest::mouseClick(
            Child<QAbstractButton>(window->pages()->currentWidget(), contributor_page_names::kSupportButton),
            Qt::LeftButton);
        QCOMPARE(window->pages()->currentWidget()->objectName(), QString(support_page_names::kPage));
    }

    void generatorListsTheNameFolderWhenFirstShown()
    {
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkdir("Name"));
        QVERIFY(test::WriteBytes(program.filePath("Name/Welsh.txt"), "Dylan\r\n"));
        // Put together by hand, because Start() offers no way to set the program folder before the
        // window is built.
        auto started = std::make_unique<Started>();
        started->fakes.folders.programFolder = program.path() + "/";
        started->window = std::make_unique<ui::MainWindow>(started->state, started->fakes.desktop);
        // Switches the page without a click, so the window need not be shown.
        started->window->showSidebarPage(ui::SidebarPage::Generator);
        QAbstractItemView* categories =
            Child<QAbstractItemView>(started->window.get(), generator_page_names::kCategoryList);
        QCOMPARE(categories->model()->rowCount(), 1);
        // The category is the file name without its extension: "Welsh.txt" becomes "Welsh".
        QCOMPARE(categories->model()->index(0, 0).data().toString(), QString("Welsh"));
        // Listing the categories does not clear the page's need to reload.
        QVERIFY(started->window->generatorPage()->needReload());
    }

    void ctrlQClosesTheWindow()
    {
        const auto started = Start();
        ui::MainWindow* window = started->window.get();
        window->show();
        window->activateWindow();
        // Without an active window focusWidget() below would be null, and there would be no
        // control to send the key to.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QSignalSpy closed(window, &ui::MainWindow::closed);
        // Sent to the control that has the focus, as a real key press would be, so the shortcut
        // must work from inside the page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!window->isVisible());
    }
};

// Each source file of this kind has its own main(), so it builds into a test program of its own.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
