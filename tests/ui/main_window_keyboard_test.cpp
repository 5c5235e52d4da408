#include "fake_desktop.h"
#include "find_child.h"
#include "tab_order.h"

#include "ui/main_window.h"
#include "ui/pages/generator_page.h"
#include "ui/web_links.h"
#include "ui/widgets/click_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tamsel;
using test::Child;

// The main window used by keyboard alone: where the focus starts, where Tab
// takes it, what Enter and the Alt letters do.
class MainWindowKeyboardTest : public QObject {
    Q_OBJECT

private:
    test::FakeDesktop fakes_;
    ui::ProgramState state_;
    std::unique_ptr<ui::MainWindow> window_;
    QTemporaryDir temporary_;

    static QWidget* Focused() { return QApplication::focusWidget(); }
    static QString NameOf(const QWidget* widget)
    {
        return widget == nullptr ? QString("(none)")
                                 : widget->objectName() + " (" + widget->metaObject()->className() + ")";
    }

    void ShowPage(const char* sidebarButton) const
    {
        QTest::mouseClick(Child<QToolButton>(window_.get(), sidebarButton), Qt::LeftButton);
    }

    // The controls Tab (or Shift+Tab) visits from `start` until it comes back;
    // each press must move the focus to a visible, enabled control.
    QStringList TabRound(QWidget* start, Qt::Key key) const
    {
        start->setFocus(Qt::TabFocusReason);
        QStringList stops;
        for (int press = 0; press < 200; ++press) {
            QWidget* before = Focused();
            QTest::keyClick(before, key);
            QWidget* now = Focused();
            if (now == nullptr || now == before || !now->isVisible() || !now->isEnabled() ||
                !window_->isAncestorOf(now)) {
                QTest::qFail(qPrintable("Tab from " + NameOf(before) + " went to " + NameOf(now)), __FILE__, __LINE__);
                return stops;
            }
            if (now == start)
                return stops;
            stops << now->objectName();
        }
        QTest::qFail("the round never came back", __FILE__, __LINE__);
        return stops;
    }

private slots:
    void init()
    {
        fakes_.folders.temporaryFolder = temporary_.path() + "/";
        fakes_.folders.programFolder = temporary_.path() + "/";
        window_ = std::make_unique<ui::MainWindow>(state_, fakes_.desktop);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() { window_.reset(); }

    void typingStartsInTheSearchBox()
    {
        QCOMPARE(NameOf(Focused()), NameOf(Child<QLineEdit>(window_.get(), "Find")));
        QTest::keyClicks(Focused(), "aaron");
        QTest::keyClick(Focused(), Qt::Key_Return);
        QCOMPARE(Child<QListView>(window_.get(), "List")->model()->rowCount(), 5);
    }

    void tabRoundComesBack_data()
    {
        QTest::addColumn<QByteArray>("sidebarButton");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<Qt::Key>("key");

        QTest::newRow("dictionary, Tab") << QByteArray("spdTamsel") << QByteArray("Find") << Qt::Key_Tab;
        QTest::newRow("dictionary, Shift+Tab") << QByteArray("spdTamsel") << QByteArray("Find") << Qt::Key_Backtab;
        QTest::newRow("generator, Tab") << QByteArray("spdNG") << QByteArray("NA") << Qt::Key_Tab;
        QTest::newRow("generator, Shift+Tab") << QByteArray("spdNG") << QByteArray("NA") << Qt::Key_Backtab;
        QTest::newRow("support, Tab") << QByteArray("spdSupport") << QByteArray("sBitBtn1") << Qt::Key_Tab;
        QTest::newRow("more software, Tab") << QByteArray("sbMore") << QByteArray("nxMore") << Qt::Key_Tab;
    }

    // The round passes the header's buttons and the sidebar's and comes back
    // to where it started; hidden controls (other pages, the page control's
    // tab bar, a spin box's text field) are never a stop.
    void tabRoundComesBack()
    {
        QFETCH(QByteArray, sidebarButton);
        QFETCH(QByteArray, start);
        QFETCH(Qt::Key, key);
        ShowPage(sidebarButton.constData());

        const QStringList stops = TabRound(Child<QWidget>(window_.get(), start), key);

        for (const char* passed : {"btnHome", "btnDonate", "spdTamsel", "sbMore"})
            QVERIFY2(stops.contains(passed), qPrintable(passed + (" not in " + stops.join(' '))));
    }

    void tabRoundOfTheDictionaryPage_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QStringList>("firstStops");
        QTest::addColumn<QString>("lastStop");

        QTest::newRow("Tab: the page first, back from the sidebar")
            << Qt::Key_Tab << QStringList{"FFind", "Button4", "Exact", "UDT", "UD", "List", "Mean", "Button1"}
            << "sbMore";
        QTest::newRow("Shift+Tab: the sidebar first, back from the page")
            << Qt::Key_Backtab << QStringList{"sbMore"} << "FFind";
    }

    void tabRoundOfTheDictionaryPage()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QStringList, firstStops);
        QFETCH(QString, lastStop);

        const QStringList stops = TabRound(Child<QLineEdit>(window_.get(), "Find"), key);

        QCOMPARE(stops.mid(0, firstStops.size()), firstStops);
        QVERIFY(!stops.isEmpty());
        QCOMPARE(stops.last(), lastStop);
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QByteArray>("sidebarButton");
        QTest::addColumn<QByteArray>("button");

        QTest::newRow("Search") << QByteArray("spdTamsel") << QByteArray("FFind");
        QTest::newRow("Copy to Clipboard") << QByteArray("spdTamsel") << QByteArray("Button1");
        QTest::newRow("Select All") << QByteArray("spdNG") << QByteArray("All");
        QTest::newRow("Generate") << QByteArray("spdNG") << QByteArray("Generate");
        QTest::newRow("Save Generated Name(s)") << QByteArray("spdNG") << QByteArray("Button2");
        QTest::newRow("Copy of the Payeer account") << QByteArray("spdSupport") << QByteArray("sBitBtn5");
        QTest::newRow("Contributor List") << QByteArray("spdSupport") << QByteArray("sBitBtn1");
        QTest::newRow("sidebar: Name Generator") << QByteArray("spdTamsel") << QByteArray("spdNG");
        QTest::newRow("header: Visit Homepage") << QByteArray("spdTamsel") << QByteArray("btnHome");
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(QByteArray, sidebarButton);
        QFETCH(QByteArray, button);
        ShowPage(sidebarButton.constData());
        auto* pressed = Child<QAbstractButton>(window_.get(), button);
        QSignalSpy clicked(pressed, &QAbstractButton::clicked);
        pressed->setFocus(Qt::TabFocusReason);

        QTest::keyClick(pressed, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        if (pressed->isVisible()) { // Contributor List leads to another page
            QTest::keyClick(pressed, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(clicked.count(), 2);
        }
    }

    void enterOnSearchRunsTheSearch()
    {
        Child<QLineEdit>(window_.get(), "Find")->setText("aaron");
        auto* search = Child<QAbstractButton>(window_.get(), "FFind");
        search->setFocus(Qt::TabFocusReason);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(Child<QListView>(window_.get(), "List")->model()->rowCount(), 5);
    }

    void sharedLetterActsOnTheFirstControlFirst_data()
    {
        QTest::addColumn<QByteArray>("sidebarButton");
        QTest::addColumn<Qt::Key>("letter");
        QTest::addColumn<QByteArray>("firstControl");  // checked by the first press
        QTest::addColumn<QByteArray>("secondFocused"); // focused by the second

        QTest::newRow("Exac&t, Copy &to Clipboard")
            << QByteArray("spdTamsel") << Qt::Key_T << QByteArray("Exact") << QByteArray("Button1");
        QTest::newRow("&M, Name &Meaning")
            << QByteArray("spdNG") << Qt::Key_M << QByteArray("NM") << QByteArray("reNG");
    }

    void sharedLetterActsOnTheFirstControlFirst()
    {
        QFETCH(QByteArray, sidebarButton);
        QFETCH(Qt::Key, letter);
        QFETCH(QByteArray, firstControl);
        QFETCH(QByteArray, secondFocused);
        ShowPage(sidebarButton.constData());
        Child<QRadioButton>(window_.get(), "Related")->setChecked(true);
        auto* first = Child<QAbstractButton>(window_.get(), firstControl);
        QVERIFY(!first->isChecked());

        QTest::keyClick(window_.get(), letter, Qt::AltModifier);
        QTRY_VERIFY(first->isChecked());
        QCOMPARE(Focused(), first);

        QTest::keyClick(window_.get(), letter, Qt::AltModifier);
        QCOMPARE(NameOf(Focused()), NameOf(Child<QWidget>(window_.get(), secondFocused)));
        QTest::qWait(200); // a press animates its click
        QVERIFY(first->isChecked());
    }

    // What Tab visits on the Support page, in order: every picture and link
    // of the page and of the payment tab shown (Payeer at first).
    void supportPageTabStops()
    {
        ShowPage("spdSupport");
        QString fault;
        const QList<QWidget*> stops = test::TabStops(Child<QWidget>(window_.get(), "sBitBtn1"), &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QStringList page;
        for (const QWidget* stop : stops)
            if (window_->pages()->currentWidget()->isAncestorOf(stop))
                page << stop->objectName();

        QCOMPARE(page, (QStringList{"sBitBtn1", "Image2", "Image5", "Image4", "qt_tabwidget_tabbar", "Payeer_AN",
                                    "sBitBtn5", "Image6", "lnkPayeer", "btnDInfo", "Image3"}));
    }

    // Enter and Space on a focused link picture or link label open what a
    // click opens; each link has a name for screen readers.
    void enterAndSpaceOpenTheFocusedLink_data()
    {
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("Share, Enter") << QByteArray("Image2") << Qt::Key_Return << "Share on Facebook";
        QTest::newRow("Tweet, Space") << QByteArray("Image5") << Qt::Key_Space << "Tweet on Twitter";
        QTest::newRow("Payeer badge, Enter") << QByteArray("Image6") << Qt::Key_Enter << "Payeer home page";
        QTest::newRow("sign-up link, Enter")
            << QByteArray("lnkPayeer") << Qt::Key_Return << "Don't have Payeer Account? Click Here!";
    }

    void enterAndSpaceOpenTheFocusedLink()
    {
        QFETCH(QByteArray, link);
        QFETCH(Qt::Key, key);
        QFETCH(QString, accessibleName);
        ShowPage("spdSupport");
        auto* label = Child<ui::ClickLabel>(window_.get(), link);
        const QString target = ui::TargetOf(label);
        QVERIFY(target.startsWith("http"));
        label->setFocus(Qt::TabFocusReason);
        QCOMPARE(Focused(), label);
        const std::size_t openedBefore = fakes_.shell.opened.size();

        QTest::keyClick(label, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        QCOMPARE(fakes_.shell.opened.size(), openedBefore + 1);
        QCOMPARE(fakes_.shell.opened.back().Target, target);
        const QString name = label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        QCOMPARE(name, accessibleName);
    }

    // Each row's control shows a mark when it has the focus, from the start
    // of the run (no Tab pressed before): the focused picture differs from
    // the unfocused one by at least half a frame's worth of pixels.
    void focusIsVisible_data()
    {
        QTest::addColumn<QByteArray>("sidebarButton");
        QTest::addColumn<QByteArray>("control");
        QTest::newRow("column arrows") << QByteArray("spdTamsel") << QByteArray("UD");
        QTest::newRow("empty list of generated names") << QByteArray("spdNG") << QByteArray("GL");
        QTest::newRow("header button") << QByteArray("spdTamsel") << QByteArray("btnHome");
        QTest::newRow("link picture") << QByteArray("spdSupport") << QByteArray("Image2");
        QTest::newRow("generator's arrows") << QByteArray("spdNG") << QByteArray("GN");
        QTest::newRow("Search button") << QByteArray("spdTamsel") << QByteArray("FFind");
    }

    void focusIsVisible()
    {
        QFETCH(QByteArray, sidebarButton);
        QFETCH(QByteArray, control);
        ShowPage(sidebarButton.constData());
        auto* widget = Child<QWidget>(window_.get(), control);
        Child<QWidget>(window_.get(), "spdTamsel")->setFocus(Qt::OtherFocusReason);
        const QImage unfocused = widget->grab().toImage();
        widget->setFocus(Qt::OtherFocusReason);
        QCOMPARE(Focused(), widget);
        const QImage focused = widget->grab().toImage();

        int changed = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                changed += focused.pixel(x, y) != unfocused.pixel(x, y);
        // Half a one-pixel frame round the control at least.
        const int frame = (widget->width() + widget->height()) * focused.devicePixelRatio();
        QVERIFY2(changed >= frame, qPrintable(QString("%1 pixels changed, a frame is %2").arg(changed).arg(frame)));
    }

    // Tab into a list with nothing selected marks no item; the first Down
    // (or Home) selects the first.
    void firstDownInAListWithoutCurrentItemSelectsTheFirst_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Down") << Qt::Key_Down;
        QTest::newRow("Home") << Qt::Key_Home;
    }

    void firstDownInAListWithoutCurrentItemSelectsTheFirst()
    {
        QFETCH(Qt::Key, key);
        ShowPage("spdNG");
        window_->generatorPage()->checkAllLetters();
        window_->generatorPage()->generateFromLetters();
        auto* names = Child<QListView>(window_.get(), "GL");
        names->setCurrentIndex({});
        names->clearSelection();
        names->clearFocus();

        Child<QWidget>(window_.get(), "Button2")->setFocus();

        names->setFocus(Qt::TabFocusReason); // as Tab into it does
        QCOMPARE(Focused(), names);
        QVERIFY(!names->currentIndex().isValid());

        QTest::keyClick(names, key);

        QCOMPARE(names->currentIndex().row(), 0);
        QCOMPARE(names->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(names->selectionModel()->selectedIndexes().first().row(), 0);
    }

    void secondPressOfTheSharedLetterCopies()
    {
        Child<QLineEdit>(window_.get(), "Find")->setText("aaron");
        QTest::keyClick(Child<QLineEdit>(window_.get(), "Find"), Qt::Key_Return);
        QApplication::clipboard()->clear();

        QTest::keyClick(window_.get(), Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(window_.get(), Qt::Key_T, Qt::AltModifier);

        QTRY_VERIFY(QApplication::clipboard()->text().startsWith("Aaron [B] : High mountain"));
    }
};

QTEST_MAIN(MainWindowKeyboardTest)
#include "main_window_keyboard_test.moc"
