// The spellings line under a meaning: the nearest other spellings of the
// name shown, each a link reached by Tab that opens its name; nothing for a
// name heard like no other; and the line under the meaning of every page
// that shows one.
#include "fake_desktop.h"
#include "find_child.h"

#include "ui/main_window.h"
#include "ui/main_window_names.h"
#include "ui/pages/dictionary_page_names.h"
#include "ui/pages/favourites_page_names.h"
#include "ui/pages/generator_page_names.h"
#include "ui/widgets/meaning_view.h"
#include "ui/widgets/spellings_line.h"
#include "ui/widgets/widget_names.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tamsel;

// Each test but the last builds one meaning with its line through Show, then reads the line in two
// ways: shownSpellings() for the words and ShownLinks for the buttons a user can see. The last
// test counts the lines in a whole main window instead.
class SpellingsLineTest : public QObject {
    Q_OBJECT

private:
    // A meaning with its line, in a window of their own.
    struct Shown {
        // Owns the meaning view as its Qt parent, so the raw pointer to the view must not be
        // deleted, nor used once the window is gone.
        std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
        ui::MeaningView* meaning = nullptr;
        ui::SpellingsLine* line = nullptr;
    };

    static std::unique_ptr<Shown> Show(const QString& name)
    {
        auto shown = std::make_unique<Shown>();
        shown->window->resize(480, 200);
        shown->meaning = new ui::MeaningView(shown->window.get());
        shown->meaning->setGeometry(10, 10, 460, 180);
        shown->line = ui::SpellingsLine::underMeaning(shown->meaning);
        shown->window->show();
        // Only the meaning is passed here, so the line has to learn of the name through the view
        // it was attached to above.
        ui::ShowMeaningOfName(name.toLatin1().toStdString(), *shown->meaning);
        return shown;
    }

    static QList<QPushButton*> ShownLinks(const ui::SpellingsLine& line)
    {
        QList<QPushButton*> shown;
        // isVisibleTo asks whether a link would show along with the parent, so links that exist
        // but are hidden are left out whether or not the window is on screen.
        for (QPushButton* link : line.findChildren<QPushButton*>(QLatin1String(ui::widget_names::kSpellingLink)))
            if (link->isVisibleTo(line.parentWidget()))
                shown.append(link);
        return shown;
    }

private slots:
    // Runs once before the tests and turns the standard paths to test locations, away from the
    // user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void namesTheNearestOtherSpellings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("among");
        QTest::newRow("a vowel for a vowel") << "Jeffrey [1]"
                                             << "Jeffery";
        QTest::newRow("a homonym's other spellings") << "Isabel [2]"
                                                     << "Isabelle";
        QTest::newRow("AU for AW") << "Shaun"
                                   << "Shawn";
    }

    void namesTheNearestOtherSpellings()
    {
        QFETCH(QString, name);
        QFETCH(QString, among);
        const auto shown = Show(name);
        const QStringList spellings = shown->line->shownSpellings();
        QVERIFY2(spellings.contains(among), qPrintable(spellings.join(u',')));
        QVERIFY(spellings.size() <= static_cast<int>(ui::SpellingsLine::kMostSpellings));
        // The spelling is the part before the first space: "Isabel [2]" gives "Isabel", which must
        // not be offered as another spelling of itself.
        QVERIFY(!spellings.contains(QString(name).section(u' ', 0, 0)));
        QCOMPARE(ShownLinks(*shown->line).size(), spellings.size());
        // The links stand under the meaning, not over it.
        QVERIFY(shown->line->geometry().top() > shown->meaning->geometry().bottom());
    }

    void showsNothingForANameHeardLikeNoOther()
    {
        const auto shown = Show(QStringLiteral("Wojciech"));
        QCOMPARE(shown->line->shownSpellings(), QStringList());
        QVERIFY(ShownLinks(*shown->line).isEmpty());
        // Labels are checked apart from the links, so that no caption is left standing with
        // nothing after it.
        for (QLabel* label : shown->line->findChildren<QLabel*>())
            QVERIFY(!label->isVisibleTo(shown->window.get()));
    }

    void aLinkReachedByTabOpensItsName()
    {
        const auto shown = Show(QStringLiteral("Jeffrey [1]"));
        // Keyboard focus takes effect only in an active window, so the Tab below depends on this
        // wait.
        QVERIFY(QTest::qWaitForWindowActive(shown->window.get()));
        shown->meaning->setFocus();
        QTest::keyClick(shown->meaning, Qt::Key_Tab);
        const QList<QPushButton*> links = ShownLinks(*shown->line);
        QVERIFY(!links.isEmpty());
        QCOMPARE(QApplication::focusWidget(), links.first());
        // Read before the key press, because opening the link fills the line anew for another
        // name.
        const QString spelling = shown->line->shownSpellings().first();
        QTest::keyClick(links.first(), Qt::Key_Space);
        QVERIFY2(shown->meaning->toPlainText().startsWith(spelling), qPrintable(shown->meaning->toPlainText()));
        // The line now serves the opened name, so that name must have left the list.
        QVERIFY(!shown->line->shownSpellings().contains(spelling));
    }

    // Under the meaning of the dictionary, of the favourites and of the first
    // generator.
    void standsUnderEveryMeaningOfDictionaryNames()
    {
        test::FakeDesktop fakes;
        ui::ProgramState state;
        // Declared last because it is given the state and the fakes: it is destroyed before them.
        ui::MainWindow window(state, fakes.desktop);
        for (const char* button : {ui::main_window_names::kFavouritesButton, ui::main_window_names::kGeneratorButton})
            test::Child<QAbstractButton>(&window, button)->click();
        // findChildren searches the whole window, pages not in front included, so this is a total
        // for the three pages.
        QCOMPARE(window.findChildren<ui::SpellingsLine*>().size(), 3);
    }
};

QTEST_MAIN(SpellingsLineTest)
#include "spellings_line_test.moc"
