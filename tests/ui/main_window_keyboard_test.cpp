/*
 * Drives a real main window with synthetic key presses and checks where the focus lands and what
 * each key sets off. Before each test init() builds a window on fake desktop services and waits
 * until it is active; cleanup() destroys it afterwards. A test brings up the page it needs by
 * clicking a sidebar button, then either walks the focus chain with Tab or focuses one control and
 * presses a key. The functions ending in _data supply rows of page, control and key, and QtTest
 * runs the function of the same name once for each row. Controls are looked up by object name, so
 * a renamed control breaks the test that asks for it.
 */
#include "fake_desktop.h"
#include "find_child.h"
#include "tab_order.h"

#include "ui/main_window.h"
#include "ui/main_window_names.h"
#include "ui/pages/dictionary_page_names.h"
#include "ui/pages/generator_page.h"
#include "ui/pages/generator_page_names.h"
#include "ui/pages/more_software_page_names.h"
#include "ui/pages/support_page_names.h"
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
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace dictionary_page_names = tamsel::ui::dictionary_page_names;
namespace main_window_names = tamsel::ui::main_window_names;
namespace support_page_names = tamsel::ui::support_page_names;
namespace more_software_page_names = tamsel::ui::more_software_page_names;
namespace generator_page_names = tamsel::ui::generator_page_names;

using namespace tamsel;
using test::Child;

// The main window used by keyboard alone: where the focus starts, where Tab
// takes it, what Enter and the Alt letters do.
class MainWindowKeyboardTest : public QObject {
    Q_OBJECT

private:
    // QtTest runs the test functions on one object, so the fakes and the state keep what an
    // earlier test or row left in them; the window is what init() replaces. A check on the fakes
    // therefore has to compare with a count taken beforehand.
    test::FakeDesktop fakes_;
    ui::ProgramState state_;
    std::unique_ptr<ui::MainWindow> window_;
    QTemporaryDir temporary_;

    // Null when no control of this application has the focus, for example while its window is not
    // active.
    static QWidget* Focused() { return QApplication::focusWidget(); }
    // Accepts null, so that a failure message can still be built when the focus was lost.
    // Comparing two of these strings instead of two pointers makes a failed QCOMPARE print
    // readable control names.
    static QString NameOf(const QWidget* widget)
    {
        return widget == nullptr ? QString("(none)")
                                 : widget->objectName() + " (" + widget->metaObject()->className() + ")";
    }

    // A mouse click takes the path a user takes, so the page's own work on being shown runs too.
    // The window has to be shown already, which init() sees to.
    void ShowPage(const char* sidebarButton) const
    {
        QTest::mouseClick(Child<QToolButton>(window_.get(), sidebarButton), Qt::LeftButton);
    }

    // The controls Tab (or Shift+Tab) visits from `start` until it comes back;
    // each press must move the focus to a visible, enabled control.
    QStringList TabRound(QWidget* start, Qt::Key key) const
    {
        // The start control is not put into the list: the result holds what lies between leaving
        // it and coming back to it.
        start->setFocus(Qt::TabFocusReason);
        QStringList stops;
        // The limit ends a chain that circles without ever reaching the start again; without it
        // such a fault would hang the test instead of failing it.
        for (int press = 0; press < 200; ++press) {
            QWidget* before = Focused();
            QTest::keyClick(before, key);
            QWidget* now = Focused();
            // Five ways for a press to go wrong: the focus vanished, the key had no effect, or it
            // reached a control that is hidden, disabled or outside the window.
            if (now == nullptr || now == before || !now->isVisible() || !now->isEnabled() ||
                !window_->isAncestorOf(now)) {
                // The QFAIL macro returns without a value, which a function with a result cannot
                // do, so the failure is recorded by hand. The caller gets the stops found so far
                // and goes on with its own checks.
                QTest::qFail(qPrintable("Tab from " + NameOf(before) + " went to " + NameOf(now)), __FILE__, __LINE__);
                return stops;
            }
            // Tested before the append, so a full round does not end with the start control
            // itself.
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
        // Both folders lie in a temporary directory, so whatever the pages write or look up there
        // stays apart from the user's files. The paths end in a slash, and they are set before the
        // window is built so that its constructor already finds them.
        fakes_.folders.temporaryFolder = temporary_.path() + "/";
        fakes_.folders.programFolder = temporary_.path() + "/";
        window_ = std::make_unique<ui::MainWindow>(state_, fakes_.desktop);
        window_->show();
        window_->activateWindow();
        // focusWidget() stays null until the window system has made the window active. A failure
        // here makes QtTest skip the test function, so no test runs without a focus to look at.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // Runs after each test, also after a failed one, so the window is gone before the next init()
    // and before the members it was built on.
    void cleanup() { window_.reset(); }

    // The keys go to whatever has the focus after the start, without a click first: that is the
    // point of the test. The 5 rows are the matches for "aaron" in the program's own name list,
    // and they can be counted at once because Enter runs the search before keyClick returns.
    void typingStartsInTheSearchBox()
    {
        QCOMPARE(NameOf(Focused()), NameOf(Child<QLineEdit>(window_.get(), dictionary_page_names::kSearchBox)));
        QTest::keyClicks(Focused(), "aaron");
        QTest::keyClick(Focused(), Qt::Key_Return);
        QCOMPARE(Child<QListView>(window_.get(), dictionary_page_names::kList)->model()->rowCount(), 5);
    }

    // Each start control must lie on the page its sidebar button opens, since a hidden control
    // cannot take the focus. Qt reports Shift+Tab as a key of its own, Key_Backtab, which is why
    // the rows need no modifier column.
    void tabRoundComesBack_data()
    {
        QTest::addColumn<QByteArray>("sidebarButton");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<Qt::Key>("key");

        QTest::newRow("dictionary, Tab") << QByteArray(main_window_names::kDictionaryButton)
                                         << QByteArray(dictionary_page_names::kSearchBox) << Qt::Key_Tab;
        QTest::newRow("dictionary, Shift+Tab") << QByteArray(main_window_names::kDictionaryButton)
                                               << QByteArray(dictionary_page_names::kSearchBox) << Qt::Key_Backtab;
        QTest::newRow("generator, Tab") << QByteArray(main_window_names::kGeneratorButton)
                                        << QByteArray(generator_page_names::LetterBox('A')) << Qt::Key_Tab;
        QTest::newRow("generator, Shift+Tab") << QByteArray(main_window_names::kGeneratorButton)
                                              << QByteArray(generator_page_names::LetterBox('A')) << Qt::Key_Backtab;
        QTest::newRow("support, Tab") << QByteArray(main_window_names::kSupportButton)
                                      << QByteArray(support_page_names::kContributorListButton) << Qt::Key_Tab;
        QTest::newRow("more software, Tab") << QByteArray(main_window_names::kMoreSoftwareButton)
                                            << QByteArray(more_software_page_names::kGrid) << Qt::Key_Tab;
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

        // Fails by itself when a press goes astray; the loop below adds that the round did not
        // merely circle inside the page.
        const QStringList stops = TabRound(Child<QWidget>(window_.get(), start), key);

        // Two buttons of the header and two of the sidebar. None of them is a start control in the
        // rows, so a complete round has to list all four.
        for (const char* passed : {main_window_names::kHomeButton, main_window_names::kDonateButton,
                                   main_window_names::kDictionaryButton, main_window_names::kMoreSoftwareButton})
            QVERIFY2(stops.contains(passed), qPrintable(passed + (" not in " + stops.join(' '))));
    }

    // The two rows walk the same circle in opposite directions. Forwards, the first stop is the
    // Search button and the last is the sidebar's More Software button; backwards the two change
    // places. The Tab row also fixes the order of the first eight stops, so moving a control on
    // the dictionary page means changing the list here.
    void tabRoundOfTheDictionaryPage_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QStringList>("firstStops");
        QTest::addColumn<QString>("lastStop");

        QTest::newRow("Tab: the page first, back from the sidebar")
            << Qt::Key_Tab << QStringList{dictionary_page_names::kSearchButton, dictionary_page_names::kOptionsButton,
                                          dictionary_page_names::kExact,        dictionary_page_names::kColumnBox,
                                          dictionary_page_names::kColumnArrows, dictionary_page_names::kList,
                                          dictionary_page_names::kMeaning,      dictionary_page_names::kCopyButton}
            << main_window_names::kMoreSoftwareButton;
        QTest::newRow("Shift+Tab: the sidebar first, back from the page")
            << Qt::Key_Backtab << QStringList{main_window_names::kMoreSoftwareButton}
            << dictionary_page_names::kSearchButton;
    }

    void tabRoundOfTheDictionaryPage()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QStringList, firstStops);
        QFETCH(QString, lastStop);

        const QStringList stops = TabRound(Child<QLineEdit>(window_.get(), dictionary_page_names::kSearchBox), key);

        // mid() cuts off at the end of the list, so a round with fewer stops than expected gives a
        // shorter list and a failed comparison, not an access past the end.
        QCOMPARE(stops.mid(0, firstStops.size()), firstStops);
        // last() must not be called on an empty list.
        QVERIFY(!stops.isEmpty());
        QCOMPARE(stops.last(), lastStop);
    }

    // Each row names the page to open and the button to press. In the last two rows the button
    // belongs to the sidebar or the header, not to the page, and the Name Generator row starts
    // from the dictionary page so that the press really changes the page.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QByteArray>("sidebarButton");
        QTest::addColumn<QByteArray>("button");

        QTest::newRow("Search") << QByteArray(main_window_names::kDictionaryButton)
                                << QByteArray(dictionary_page_names::kSearchButton);
        QTest::newRow("Copy to Clipboard")
            << QByteArray(main_window_names::kDictionaryButton) << QByteArray(dictionary_page_names::kCopyButton);
        QTest::newRow("Select All") << QByteArray(main_window_names::kGeneratorButton)
                                    << QByteArray(generator_page_names::kSelectAllButton);
        QTest::newRow(generator_page_names::kLetterGenerateButton)
            << QByteArray(main_window_names::kGeneratorButton)
            << QByteArray(generator_page_names::kLetterGenerateButton);
        QTest::newRow("Save Generated Name(s)")
            << QByteArray(main_window_names::kGeneratorButton) << QByteArray(generator_page_names::kSaveButton);
        QTest::newRow("Copy of the Payeer account")
            << QByteArray(main_window_names::kSupportButton) << QByteArray(support_page_names::kCopyPayeerAccount);
        QTest::newRow("Contributor List")
            << QByteArray(main_window_names::kSupportButton) << QByteArray(support_page_names::kContributorListButton);
        QTest::newRow("sidebar: Name Generator")
            << QByteArray(main_window_names::kDictionaryButton) << QByteArray(main_window_names::kGeneratorButton);
        QTest::newRow("header: Visit Homepage")
            << QByteArray(main_window_names::kDictionaryButton) << QByteArray(main_window_names::kHomeButton);
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(QByteArray, sidebarButton);
        QFETCH(QByteArray, button);
        ShowPage(sidebarButton.constData());
        auto* pressed = Child<QAbstractButton>(window_.get(), button);
        // The spy has to exist before the key press, since it counts the signals sent from its
        // creation on.
        QSignalSpy clicked(pressed, &QAbstractButton::clicked);
        pressed->setFocus(Qt::TabFocusReason);

        // Return is the key of the main block. One press must give exactly one click: a count of 2
        // would mean that two handlers answer the same key.
        QTest::keyClick(pressed, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        if (pressed->isVisible()) { // Contributor List leads to another page
            // The Enter of the number pad is a different key code and carries the keypad modifier,
            // so it needs a check of its own. The count goes from 1 to 2, as the spy still holds
            // the first click. A button that hid itself with its page is left out, because it can
            // no longer be pressed.
            QTest::keyClick(pressed, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(clicked.count(), 2);
        }
    }

    // The test above proves that Enter sends the click; this one proves that the click leads to a
    // search. The text is set directly and the focus is on the button, so the key cannot run the
    // search by way of the text field.
    void enterOnSearchRunsTheSearch()
    {
        Child<QLineEdit>(window_.get(), dictionary_page_names::kSearchBox)->setText("aaron");
        auto* search = Child<QAbstractButton>(window_.get(), dictionary_page_names::kSearchButton);
        search->setFocus(Qt::TabFocusReason);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(Child<QListView>(window_.get(), dictionary_page_names::kList)->model()->rowCount(), 5);
    }

    // The ampersands in the row names mark the Alt letter in each control's text. In both rows two
    // controls of one page claim the same letter: Alt+T for Exact and Copy to Clipboard, Alt+M for
    // the letter box M and the name meaning.
    void sharedLetterActsOnTheFirstControlFirst_data()
    {
        QTest::addColumn<QByteArray>("sidebarButton");
        QTest::addColumn<Qt::Key>("letter");
        QTest::addColumn<QByteArray>("firstControl");  // checked by the first press
        QTest::addColumn<QByteArray>("secondFocused"); // focused by the second

        QTest::newRow("Exac&t, Copy &to Clipboard")
            << QByteArray(main_window_names::kDictionaryButton) << Qt::Key_T
            << QByteArray(dictionary_page_names::kExact) << QByteArray(dictionary_page_names::kCopyButton);
        QTest::newRow("&M, Name &Meaning")
            << QByteArray(main_window_names::kGeneratorButton) << Qt::Key_M
            << QByteArray(generator_page_names::LetterBox('M')) << QByteArray(generator_page_names::kMeaning);
    }

    void sharedLetterActsOnTheFirstControlFirst()
    {
        QFETCH(QByteArray, sidebarButton);
        QFETCH(Qt::Key, letter);
        QFETCH(QByteArray, firstControl);
        QFETCH(QByteArray, secondFocused);
        ShowPage(sidebarButton.constData());
        // Exact must start unchecked, or finding it checked later would prove nothing. In the
        // generator row this changes a control on a page that is not shown and has no bearing on
        // the result.
        Child<QRadioButton>(window_.get(), dictionary_page_names::kRelated)->setChecked(true);
        auto* first = Child<QAbstractButton>(window_.get(), firstControl);
        QVERIFY(!first->isChecked());

        // The letter is sent to the window and not to a control, so Qt itself has to find who owns
        // the shortcut.
        QTest::keyClick(window_.get(), letter, Qt::AltModifier);
        // The click is animated, so the control becomes checked a moment later, from the event
        // loop; QTRY_VERIFY keeps that loop running until then.
        QTRY_VERIFY(first->isChecked());
        QCOMPARE(Focused(), first);

        // With the focus on the first control, the same letter must now move on to the second one.
        QTest::keyClick(window_.get(), letter, Qt::AltModifier);
        QCOMPARE(NameOf(Focused()), NameOf(Child<QWidget>(window_.get(), secondFocused)));
        QTest::qWait(200); // a press animates its click
        // Looked at after the pause, so that a late click has had time to arrive. Had the second
        // press clicked the first control as well, a box that toggles would be unchecked by now.
        QVERIFY(first->isChecked());
    }

    // What Tab visits on the Support page, in order: every picture and link
    // of the page and of the payment tab shown (Payeer at first).
    void supportPageTabStops()
    {
        ShowPage(main_window_names::kSupportButton);
        QString fault;
        // Unlike TabRound, this walk counts its start control as a stop, which is why the
        // Contributor List button heads the expected list. A problem on the way is told through
        // the fault text, so that text is checked before the list is used.
        const QList<QWidget*> stops =
            test::TabStops(Child<QWidget>(window_.get(), support_page_names::kContributorListButton), &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QStringList page;
        // The walk also passes the header and the sidebar; only controls inside the page shown are
        // kept, so this list does not depend on what surrounds the page.
        for (const QWidget* stop : stops)
            if (window_->pages()->currentWidget()->isAncestorOf(stop))
                page << stop->objectName();

        // "qt_tabwidget_tabbar" is the name Qt itself gives to the tab bar inside a QTabWidget.
        // The bar is a single stop however many payment tabs it has, and what follows it belongs
        // to the tab in front.
        QCOMPARE(page, (QStringList{support_page_names::kContributorListButton, support_page_names::kFacebookShare,
                                    support_page_names::kTwitterTweet, support_page_names::kAlternativeTo,
                                    "qt_tabwidget_tabbar", support_page_names::kDonationInfoButton,
                                    support_page_names::kPayeerAccount, support_page_names::kCopyPayeerAccount,
                                    support_page_names::kPayeerLogo, support_page_names::kPayeerLink,
                                    support_page_names::kFacebookLike}));
    }

    // Enter and Space on a focused link picture or link label open what a
    // click opens; each link has a name for screen readers.
    void enterAndSpaceOpenTheFocusedLink_data()
    {
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("Share, Enter") << QByteArray(support_page_names::kFacebookShare) << Qt::Key_Return
                                      << "Share on Facebook";
        QTest::newRow("Tweet, Space") << QByteArray(support_page_names::kTwitterTweet) << Qt::Key_Space
                                      << "Tweet on Twitter";
        QTest::newRow("Payeer badge, Enter")
            << QByteArray(support_page_names::kPayeerLogo) << Qt::Key_Enter << "Payeer home page";
        QTest::newRow("sign-up link, Enter") << QByteArray(support_page_names::kPayeerLink) << Qt::Key_Return
                                             << "Don't have Payeer Account? Click Here!";
    }

    void enterAndSpaceOpenTheFocusedLink()
    {
        QFETCH(QByteArray, link);
        QFETCH(Qt::Key, key);
        QFETCH(QString, accessibleName);
        ShowPage(main_window_names::kSupportButton);
        auto* label = Child<ui::ClickLabel>(window_.get(), link);
        const QString target = ui::TargetOf(label);
        // Makes sure the label has a web address at all; otherwise the comparison with the opened
        // target could succeed on two empty strings.
        QVERIFY(target.startsWith("http"));
        label->setFocus(Qt::TabFocusReason);
        QCOMPARE(Focused(), label);
        // The fake shell lives through all rows and keeps the earlier openings, so the test looks
        // for one more than before and not for a count of one.
        const std::size_t openedBefore = fakes_.shell.opened.size();

        // Key_Enter comes from the number pad and is sent with its modifier, as a real keyboard
        // does.
        QTest::keyClick(label, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        QCOMPARE(fakes_.shell.opened.size(), openedBefore + 1);
        QCOMPARE(fakes_.shell.opened.back().Target, target);
        // A text label is read out by its text when it has no accessible name. A link picture has
        // no text to fall back on, so it needs the name to be set.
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
        QTest::newRow("column arrows") << QByteArray(main_window_names::kDictionaryButton)
                                       << QByteArray(dictionary_page_names::kColumnArrows);
        QTest::newRow("empty list of generated names")
            << QByteArray(main_window_names::kGeneratorButton) << QByteArray(generator_page_names::kGeneratedList);
        QTest::newRow("header button") << QByteArray(main_window_names::kDictionaryButton)
                                       << QByteArray(main_window_names::kHomeButton);
        QTest::newRow("link picture") << QByteArray(main_window_names::kSupportButton)
                                      << QByteArray(support_page_names::kFacebookShare);
        QTest::newRow("generator's arrows")
            << QByteArray(main_window_names::kGeneratorButton) << QByteArray(generator_page_names::kPassesArrows);
        QTest::newRow("Search button") << QByteArray(main_window_names::kDictionaryButton)
                                       << QByteArray(dictionary_page_names::kSearchButton);
    }

    void focusIsVisible()
    {
        QFETCH(QByteArray, sidebarButton);
        QFETCH(QByteArray, control);
        ShowPage(sidebarButton.constData());
        auto* widget = Child<QWidget>(window_.get(), control);
        // Moves the focus somewhere else first, so that the first picture is certain to show the
        // control without it. The reason given is not Tab, since the mark must not depend on a Tab
        // press.
        Child<QWidget>(window_.get(), main_window_names::kDictionaryButton)->setFocus(Qt::OtherFocusReason);
        const QImage unfocused = widget->grab().toImage();
        widget->setFocus(Qt::OtherFocusReason);
        QCOMPARE(Focused(), widget);
        const QImage focused = widget->grab().toImage();

        int changed = 0;
        // Counts the differing pixels; each comparison adds 0 or 1. The loops use the size of the
        // focused picture for both, which holds as long as gaining the focus does not resize the
        // control.
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                changed += focused.pixel(x, y) != unfocused.pixel(x, y);
        // Half a one-pixel frame round the control at least; a quarter where
        // the Windows style marks the focus with its dotted rectangle.
        const bool dotted = widget->style()->name().startsWith(QLatin1String("windows"));
        // The outline of a control is about 2 x (width + height), so width + height is half of it.
        // A control of 100 by 20 at a pixel ratio of 1 needs 120 changed pixels, or 60 where the
        // mark is dotted; at a ratio of 2 the picture has more pixels and the limits double.
        const int frame =
            static_cast<int>((widget->width() + widget->height()) * focused.devicePixelRatio() / (dotted ? 2 : 1));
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
        ShowPage(main_window_names::kGeneratorButton);
        // Fills the list first, so that there are items which the focus could wrongly mark.
        window_->generatorPage()->checkAllLetters();
        window_->generatorPage()->generateFromLetters();
        auto* names = Child<QListView>(window_.get(), generator_page_names::kGeneratedList);
        // The current item and the selection are separate things in a Qt view, so both are
        // cleared.
        names->setCurrentIndex({});
        names->clearSelection();
        names->clearFocus();

        // Setting the focus on a control that already has it sends no focus event, so the focus is
        // parked on the Save button before it enters the list.
        Child<QWidget>(window_.get(), generator_page_names::kSaveButton)->setFocus();

        names->setFocus(Qt::TabFocusReason); // as Tab into it does
        QCOMPARE(Focused(), names);
        // A plain Qt item view makes its first item current on gaining the focus, and the first
        // Down would then go on to the second row. This list must stay without a current item
        // until a key is pressed.
        QVERIFY(!names->currentIndex().isValid());

        QTest::keyClick(names, key);

        // The current row and the selection are both checked, because a key could move one and
        // leave the other behind.
        QCOMPARE(names->currentIndex().row(), 0);
        QCOMPARE(names->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(names->selectionModel()->selectedIndexes().first().row(), 0);
    }

    // Goes one step further than the focus check on the shared letter: the second Alt+T must also
    // carry out the copy, not merely focus its button.
    void secondPressOfTheSharedLetterCopies()
    {
        Child<QLineEdit>(window_.get(), dictionary_page_names::kSearchBox)->setText("aaron");
        QTest::keyClick(Child<QLineEdit>(window_.get(), dictionary_page_names::kSearchBox), Qt::Key_Return);
        // The clipboard outlives a test, so a text left from an earlier copy could otherwise pass
        // for the result.
        QApplication::clipboard()->clear();

        // The two presses follow each other without a pause, so the second may arrive while the
        // first control's click is still being animated.
        QTest::keyClick(window_.get(), Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(window_.get(), Qt::Key_T, Qt::AltModifier);

        // The copy happens when the animated click ends, hence the repeated check. Only the
        // beginning of the text is compared, which shows that name, gender mark and meaning arrive
        // in this order.
        QTRY_VERIFY(QApplication::clipboard()->text().startsWith("Aaron [B] : High mountain"));
    }
};

// Makes the main() that creates the QApplication and runs the tests. The moc output is included
// below because the class with Q_OBJECT is defined in this source file and not in a header; it
// must follow the class.
QTEST_MAIN(MainWindowKeyboardTest)
#include "main_window_keyboard_test.moc"
