// How the windows look and answer the keyboard where a pixel or a focus
// step matters: trend lines whole, focus marks shown and clear of the text,
// Tab order on the support page, one font in the dialogs, check boxes of
// the category list whole, a grid that marks only what it shows. CMake runs
// this program twice, at 100 % and with QT_SCALE_FACTOR=2 at 200 %.
#include "fake_desktop.h"
#include "find_child.h"
#include "test_data_folder.h"

#include "ui/dialogs/about_box.h"
#include "ui/dialogs/about_box_names.h"
#include "ui/dialogs/donate_dialog.h"
#include "ui/dialogs/donate_dialog_names.h"
#include "ui/dialogs/update_check_dialog.h"
#include "ui/dialogs/update_check_dialog_names.h"
#include "ui/main_window.h"
#include "ui/main_window_names.h"
#include "ui/pages/dictionary_page_names.h"
#include "ui/pages/generator_page_names.h"
#include "ui/pages/more_software_page_names.h"
#include "ui/pages/popularity_page_names.h"
#include "ui/pages/support_page_names.h"
#include "ui/program_state.h"
#include "ui/settings/program_settings.h"
#include "ui/widgets/popularity_chart.h"
#include "ui/widgets/popularity_glance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace about_box_names = tamsel::ui::about_box_names;
namespace dictionary_page_names = tamsel::ui::dictionary_page_names;
namespace donate_dialog_names = tamsel::ui::donate_dialog_names;
namespace generator_page_names = tamsel::ui::generator_page_names;
namespace main_window_names = tamsel::ui::main_window_names;
namespace more_software_page_names = tamsel::ui::more_software_page_names;
namespace popularity_page_names = tamsel::ui::popularity_page_names;
namespace support_page_names = tamsel::ui::support_page_names;
namespace update_check_dialog_names = tamsel::ui::update_check_dialog_names;

using namespace tamsel;
using test::Child;

namespace {

// The smallest rectangle holding every pixel of `image` unlike `background`.
QRect InkOf(const QImage& image, QRgb background)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The picture of a widget as shown. With TAMSEL_LOOK_PICTURES naming a
// folder, each picture compared is also kept there for a person to look at.
QImage Picture(QWidget* widget, const char* what)
{
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const QString folder = qEnvironmentVariable("TAMSEL_LOOK_PICTURES"); !folder.isEmpty()) {
        QString name = QString("%1-%2-%3-%4x.png")
                           .arg(QTest::currentTestFunction(), QTest::currentDataTag(), what)
                           .arg(picture.devicePixelRatio());
        name.replace(QRegularExpression("[^A-Za-z0-9.-]+"), "_");
        picture.save(QDir(folder).filePath(name));
    }
    return picture;
}

// Brings every tab that holds `widget` to the front.
void BringForward(QWidget* widget)
{
    for (QWidget* inner = widget; inner != nullptr; inner = inner->parentWidget())
        for (QWidget* outer = inner->parentWidget(); outer != nullptr; outer = outer->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(outer); tabs != nullptr && tabs->indexOf(inner) >= 0)
                tabs->setCurrentWidget(inner);
}

void Focus(QWidget* widget)
{
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    QApplication::processEvents();
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT

private:
    test::FakeDesktop fakes_;
    QTemporaryDir folder_;
    test::TestDataFolder dataFolder_;
    std::unique_ptr<ui::ProgramSettings> settings_;
    ui::ProgramState state_;

    // A window of each kind the rows below look at, shown and active.
    std::unique_ptr<QWidget> open(const QString& kind)
    {
        std::unique_ptr<QWidget> window;
        if (kind == "main")
            window = std::make_unique<ui::MainWindow>(state_, fakes_.desktop);
        else if (kind == "donate")
            window = std::make_unique<ui::DonateDialog>(fakes_.desktop, *settings_);
        else if (kind == "update")
            window =
                std::make_unique<ui::UpdateCheckDialog>(fakes_.desktop, *settings_, ui::MainWindow::kProductNumber);
        else
            window = std::make_unique<ui::AboutBox>(fakes_.desktop, *settings_);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the %s window is not active", qPrintable(kind));
        return window;
    }

    static ui::MainWindow* Main(const std::unique_ptr<QWidget>& window)
    {
        return static_cast<ui::MainWindow*>(window.get());
    }

    // The first user list of Generator 2 is "Hawaiian".
    void putNameLists()
    {
        fakes_.folders.programFolder = folder_.path() + '/';
        QDir().mkpath(folder_.filePath("Name"));
        for (const char* list : {"Hawaiian", "Irish", "Japanese", "Welsh", "Zulu"}) {
            QFile file(folder_.filePath(QString("Name/%1.txt").arg(list)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Kai\r\nLeilani\r\n");
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        QVERIFY(dataFolder_.isValid());
        fakes_.folders.temporaryFolder = folder_.path() + '/';
        settings_ = std::make_unique<ui::ProgramSettings>(folder_.path());
    }

    // A peak of a trend line keeps the whole width of its stroke: it rises
    // above the point of its year by half the pen, never cut flat by the
    // edge of its box.
    void trendLinePeaksAreWhole_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("name");
        QTest::newRow("Ann") << "ann"
                             << "Ann [1]";
        QTest::newRow("Ahron") << "ahron"
                               << "Ahron";
        QTest::newRow("Olivia") << "olivia"
                                << "Olivia";
    }

    void trendLinePeaksAreWhole()
    {
        QFETCH(QString, search);
        QFETCH(QString, name);
        const auto window = open("main");
        auto* find = Child<QLineEdit>(window.get(), dictionary_page_names::kSearchBox);
        find->setText(search);
        QTest::keyClick(find, Qt::Key_Return);
        auto* list = Child<QListView>(window.get(), dictionary_page_names::kList);
        const QModelIndexList found =
            list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list->setCurrentIndex(found.first());
        ui::PopularityChart* line = nullptr;
        for (auto* glance : window->findChildren<ui::PopularityGlance*>())
            if (glance->isVisible())
                line = glance->trendLine();
        QVERIFY(line != nullptr && !line->series().isEmpty());
        const QImage picture = Picture(line, "trend");
        const qreal scale = picture.devicePixelRatio();
        const QRect ink = InkOf(picture, qRgb(255, 255, 255));
        const double peakRow = line->plotArea(line->size()).top() * scale;
        QVERIFY2(ink.top() < peakRow,
                 qPrintable(QString("the stroke stops at row %1, its peak's row is %2").arg(ink.top()).arg(peakRow)));
        QVERIFY(ink.top() > 0);
    }

    // A focused control shows a mark that it lacks while another control of
    // its window has the focus, a default button too.
    void focusedControlShowsAMark_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("other");
        QTest::newRow("the Popularity page's Summary")
            << "main" << popularity_page_names::kSummary << popularity_page_names::kNames;
        QTest::newRow("Donate, the default button")
            << "donate" << donate_dialog_names::kDonateButton << donate_dialog_names::kShowAtStart;
        QTest::newRow("Check for Update")
            << "update" << update_check_dialog_names::kCheckButton << update_check_dialog_names::kServer1;
    }

    void focusedControlShowsAMark()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, other);
        const auto shown = open(window);
        if (window == "main")
            Main(shown)->showPopularity({"Olivia, Liam"});
        auto* target = Child<QWidget>(shown.get(), control);
        Focus(Child<QWidget>(shown.get(), other));
        const QImage unfocused = Picture(target, "unfocused");
        Focus(target);
        QVERIFY2(Picture(target, "focused") != unfocused, "the focused control looks as it does without the focus");
    }

    // The focus frame of a link keeps clear of its text: whatever it
    // changes lies outside the letters.
    void linkFocusFrameLeavesTheTextWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("link");
        QTest::newRow("About, the home page") << "about" << about_box_names::kHomePageLink;
        QTest::newRow("About, the baby names site") << "about" << about_box_names::kBabyNamesSiteLink;
        QTest::newRow("Support, the Payeer sign-up") << "main" << support_page_names::kPayeerLink;
        QTest::newRow("Donate, the wallet sign-up") << "donate" << donate_dialog_names::kWalletLink;
    }

    void linkFocusFrameLeavesTheTextWhole()
    {
        QFETCH(QString, window);
        QFETCH(QString, link);
        const auto shown = open(window);
        if (window == "main")
            Main(shown)->showSupportPage();
        auto* target = Child<QLabel>(shown.get(), link);
        BringForward(target);
        QVERIFY(target->isVisible());
        const QImage unfocused = Picture(target, "unfocused");
        const QRect text = InkOf(unfocused, unfocused.pixel(0, 0));
        QVERIFY(!text.isEmpty());
        Focus(target);
        const QImage focused = Picture(target, "focused");
        QRect changed;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (focused.pixel(x, y) != unfocused.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        QVERIFY2(!changed.isEmpty(), "the focused link shows no frame");
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                QVERIFY2(focused.pixel(x, y) == unfocused.pixel(x, y),
                         qPrintable(QString("the frame covers the text at (%1, %2); text %3,%4 %5x%6")
                                        .arg(x)
                                        .arg(y)
                                        .arg(text.x())
                                        .arg(text.y())
                                        .arg(text.width())
                                        .arg(text.height())));
    }

    // The information button stands on the row of the payment tabs: Tab
    // reaches it straight after the tabs, before the contents of any tab.
    void donationInfoFollowsThePaymentTabs_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("Payeer") << support_page_names::kPayeerTab;
        QTest::newRow("Coins") << support_page_names::kCoinTab;
        QTest::newRow("Skrill") << support_page_names::kSkrillTab;
        QTest::newRow("Other") << support_page_names::kOtherTab;
    }

    void donationInfoFollowsThePaymentTabs()
    {
        QFETCH(QString, tab);
        const auto shown = open("main");
        Main(shown)->showSupportPage();
        auto* tabs = Child<QTabWidget>(shown.get(), support_page_names::kPaymentTabs);
        tabs->setCurrentWidget(Child<QWidget>(tabs, tab));
        Focus(tabs->tabBar());
        QTest::keyClick(tabs->tabBar(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(support_page_names::kDonationInfoButton));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabs->tabBar()));
    }

    // The Donate dialog speaks in the main window's font, as every other
    // dialog does; only sizes and weights differ.
    void donateDialogHasTheWindowsFont()
    {
        const auto main = open("main");
        const QString family = QFontInfo(main->font()).family();
        const auto dialog = open("donate");
        Picture(dialog.get(), "dialog");
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(control) == nullptr && qobject_cast<QAbstractButton*>(control) == nullptr)
                continue;
            if (qobject_cast<QLabel*>(control) != nullptr && static_cast<QLabel*>(control)->text().isEmpty())
                continue;
            QVERIFY2(QFontInfo(control->font()).family() == family,
                     qPrintable(control->objectName() + " is in " + QFontInfo(control->font()).family()));
        }
    }

    // Every category row of Generator 2 holds its check box whole and clear
    // of the next: the first box does not touch the list's top edge, where
    // the list's frame would stand in for its own top line.
    void categoryRowsHoldTheirCheckBoxes()
    {
        putNameLists();
        const auto shown = open("main");
        Main(shown)->showSidebarPage(ui::SidebarPage::Generator);
        BringForward(Child<QWidget>(shown.get(), generator_page_names::kCategoryTab));
        Child<QAbstractButton>(shown.get(), generator_page_names::kRefreshButton)->click();
        auto* list = Child<QListView>(shown.get(), generator_page_names::kCategoryList);
        QVERIFY(list->model()->rowCount() > 0);
        const QModelIndex first = list->model()->index(0, 0);
        QCOMPARE(first.data().toString(), QString("Hawaiian"));
        const QImage picture = Picture(list, "list");
        const QRect row = list->visualRect(first);
        const int pitch = list->gridSize().isValid() ? list->gridSize().height() : row.height();
        QVERIFY2(pitch >= list->sizeHintForIndex(first).height() + 2,
                 qPrintable(QString("a row is %1 high, its check box and text need %2 and two pixels more")
                                .arg(pitch)
                                .arg(list->sizeHintForIndex(first).height())));
        // The first line of pixels inside the frame, over the first column,
        // is the list's white.
        const qreal scale = picture.devicePixelRatio();
        const int edge = qRound(list->frameWidth() * scale);
        for (int x = edge; x < edge + qRound(list->gridSize().width() * scale); ++x)
            QVERIFY2(picture.pixel(x, edge) == picture.pixel(picture.width() - 1 - edge, picture.height() - 1 - edge),
                     qPrintable(QString("the first row touches the frame at x = %1").arg(x)));
    }

    // The programs' grid marks no row it does not show: the focus comes in
    // with no current cell, and the first Down shows the first program.
    void moreSoftwareGridMarksOnlyTheProgramShown()
    {
        const auto shown = open("main");
        Main(shown)->showSidebarPage(ui::SidebarPage::MoreSoftware);
        auto* grid = Child<QTableView>(shown.get(), more_software_page_names::kGrid);
        auto* name = Child<QLabel>(shown.get(), more_software_page_names::kProgramName);
        QVERIFY(grid->model()->rowCount() > 0);
        Focus(grid);
        Picture(shown.get(), "page");
        const QModelIndex current = grid->currentIndex();
        QVERIFY2(!current.isValid() || grid->selectionModel()->isRowSelected(current.row()),
                 "a cell is current whose program is not shown");
        QVERIFY(!name->isVisible());
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->currentIndex().row(), 0);
        QVERIFY(grid->selectionModel()->isRowSelected(0));
        QVERIFY(name->isVisible());
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
