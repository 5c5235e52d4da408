#include "fake_desktop.h"
#include "find_child.h"
#include "tab_order.h"

#include "ui/dialogs/donate_dialog.h"
#include "ui/main_window.h"
#include "ui/main_window_names.h"
#include "ui/pages/dictionary_page_names.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace main_window_names = tamsel::ui::main_window_names;
namespace dictionary_page_names = tamsel::ui::dictionary_page_names;

using namespace tamsel;
using test::Child;

// Every page and every dialog of the main window, walked with Tab: the
// order follows the screen, and every button and link is a stop. Pages and
// dialogs are found from the window itself (each sidebar button, each tab of
// a page, each header button), so one added later is walked too.
class TabOrderTest : public QObject {
    Q_OBJECT

private:
    test::FakeDesktop fakes_;
    platform::Desktop& desktop_ = fakes_.desktop;
    ui::ProgramState state_;
    // The real donate dialog, to be walked too, once a test asks for it.
    bool showDonateDialog_ = false;
    std::unique_ptr<ui::MainWindow> window_;
    QTemporaryDir temporary_;
    QStringList faults_;

    QWidget* currentPage() const { return window_->pages()->currentWidget(); }

    // Walks the round of the window or dialog that holds `area` and notes
    // what is wrong under `what`.
    void checkArea(const QWidget* area, const QString& what)
    {
        QWidget* start = area->window()->focusWidget();
        if (start == nullptr || !start->isVisible())
            start = area->window()->nextInFocusChain();
        QString fault;
        const QList<QWidget*> stops = test::TabStops(start, &fault);
        if (!fault.isEmpty())
            faults_ << what + ": " + fault;
        for (const QString& line : test::ReadingOrderFaults(stops, area))
            faults_ << what + ": " + line;
        for (const QString& missed : test::ClickableControlsMissed(stops, area))
            faults_ << what + ": no Tab stop: " + missed;
    }

    // The area, then each tab of every tab widget in it, one at a time. A
    // grid's first row is chosen first, so that the controls that act on a
    // row (a contributor's links, a download) are enabled.
    void checkAreaAndItsTabs(QWidget* area, const QString& what)
    {
        for (QTableView* grid : area->findChildren<QTableView*>())
            if (grid->model()->rowCount() > 0)
                grid->selectRow(0);
        checkArea(area, what);
        for (QTabWidget* tabs : area->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible())
                continue;
            const int shown = tabs->currentIndex();
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tab == shown)
                    continue;
                tabs->setCurrentIndex(tab);
                checkArea(area, what + ", tab \"" + tabs->tabText(tab) + '"');
            }
            tabs->setCurrentIndex(shown);
        }
    }

    // Opens the dialog a click on `opener` shows and checks it while open.
    void checkDialogOf(QAbstractButton* opener)
    {
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                faults_ << NameOf(opener) + " opened no dialog";
                return;
            }
            seen = true;
            if (Activate(dialog))
                checkAreaAndItsTabs(dialog, "dialog " + dialog->objectName());
            else
                faults_ << "dialog " + dialog->objectName() + " never became active";
            if (dialog)
                dialog->reject();
        });
        opener->click();
        QVERIFY2(seen, qPrintable(NameOf(opener)));
    }

    static QString NameOf(const QWidget* widget) { return test::NameOf(widget); }

    // What the window manager does for a new dialog; offscreen nobody does,
    // and the opener may take the activation back once.
    static bool Activate(QWidget* dialog)
    {
        return QTest::qWaitFor([dialog] {
            if (QApplication::activeWindow() != dialog)
                dialog->activateWindow();
            return QApplication::activeWindow() == dialog && QApplication::focusWidget() != nullptr &&
                   dialog->isAncestorOf(QApplication::focusWidget());
        });
    }

private slots:
    void init()
    {
        fakes_.folders.temporaryFolder = temporary_.path() + "/";
        fakes_.folders.programFolder = temporary_.path() + "/";
        state_.runDonateDialog = [this](QWidget* owner, platform::Desktop& desktop, const QString& productName,
                                        int productNumber) {
            if (showDonateDialog_)
                ui::RunDonateDialog(owner, desktop, productName, productNumber);
        };
        window_ = std::make_unique<ui::MainWindow>(state_, desktop_);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        faults_.clear();
    }

    void cleanup()
    {
        window_.reset();
        showDonateDialog_ = false;
    }

    void everyPageFollowsTheScreen()
    {
        const QList<QToolButton*> sidebar =
            Child<QWidget>(window_.get(), main_window_names::kSidebar)->findChildren<QToolButton*>();
        QVERIFY(sidebar.size() >= 5);
        for (QToolButton* button : sidebar) {
            button->click();
            checkAreaAndItsTabs(currentPage(), "page " + currentPage()->objectName());
        }
        window_->showContributorPage();
        checkAreaAndItsTabs(currentPage(), "page " + currentPage()->objectName());

        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join('\n')));
    }

    void everyDialogFollowsTheScreen()
    {
        showDonateDialog_ = true;
        for (const char* opener :
             {main_window_names::kAboutButton, main_window_names::kUpdateButton, main_window_names::kDonateButton})
            checkDialogOf(Child<QAbstractButton>(window_.get(), opener));
        checkDialogOf(Child<QAbstractButton>(window_.get(), dictionary_page_names::kOptionsButton)); // Search Options

        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join('\n')));
    }

    // The round of a dialog starts where it opens: its first control has
    // the focus, marked at once (no Tab needed first).
    void dialogsOpenWithAMarkedFocus()
    {
        showDonateDialog_ = true;
        for (const char* opener : {main_window_names::kAboutButton, main_window_names::kUpdateButton,
                                   main_window_names::kDonateButton, dictionary_page_names::kOptionsButton}) {
            bool marked = false;
            QTimer::singleShot(0, this, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(Activate(dialog));
                QWidget* focused = QApplication::focusWidget();
                marked = focused != nullptr && dialog->isAncestorOf(focused) &&
                         dialog->testAttribute(Qt::WA_KeyboardFocusChange);
                dialog->close();
            });
            Child<QAbstractButton>(window_.get(), opener)->click();
            QVERIFY2(marked, opener);
        }
    }
};

QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"
