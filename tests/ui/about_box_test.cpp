/*
 * Checks the About box from outside: the tests find its controls by object name, click them with
 * simulated mouse events and read what the fake desktop services took down. Link targets are
 * compared with the settings the box was built from, so the real addresses are not repeated here.
 * Shown sets up a fresh box for a test, and ShowTab turns to the tab a link label stands on before
 * it is clicked. The last test does without Shown and runs the box modally, with a timer that
 * closes it from within.
 */
#include "fake_desktop.h"
#include "find_child.h"

#include "ui/dialogs/about_box.h"
#include "ui/dialogs/about_box_names.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/setting_keys.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace about_box_names = tamsel::ui::about_box_names;

using namespace tamsel;
using Kind = test::FakeMessageBoxes::Kind;
namespace keys = ui::setting_keys;

namespace {

// The box over fake desktop services and the built-in settings only.
struct Shown {
    // The order of these members matters: the settings are made from the folder's path and the box
    // from the fakes and the settings. Destruction runs the other way, so the box goes first.
    test::FakeDesktop fakes;
    QTemporaryDir programFolder;
    ui::ProgramSettings settings{programFolder.path()};
    ui::AboutBox box{fakes.desktop, settings};

    Shown() { box.show(); }

    template <typename Widget> Widget* Child(const QString& name) const { return test::Child<Widget>(&box, name); }

    // Clicks the tab with this caption as a user would. A failed QCOMPARE returns from this method
    // only: the failure is recorded, but the calling test goes on.
    void ShowTab(const QString& caption) const
    {
        QTabBar* bar = Child<QTabWidget>(about_box_names::kPages)->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == caption)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        }
        QCOMPARE(bar->tabText(bar->currentIndex()), caption);
    }

    // Looks at message boxes and user strings but not at the shell, so that a test which opens
    // links can use it too and judge the openings itself.
    bool NothingElseHappened() const
    {
        return fakes.messageBoxes.shown.empty() && fakes.userStrings.values.isEmpty() &&
               fakes.userStrings.keys.isEmpty();
    }
};

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Rejects whatever dialog is open, so that a modal run that a test failed to
// reach still ends.
void RejectOpenDialogs()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Hidden dialogs are passed over: an open one is what keeps a modal run going.
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible())
            dialog->reject();
    }
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void windowAndProgramPart();
    void tabsWithAboutUsFirst();
    void addressCaptionsLineUpInOrder();
    void creditsShowTheSitesNames();

    // A slot ending in _data is no test: it fills the table for the slot of the same name, which
    // then runs once per row.
    void linkLabelsOpenTheirCaption_data();
    void linkLabelsOpenTheirCaption();
    void linkLabelOpensNothingButAWebAddress();
    void linkPicturesOpenTheirTargets_data();
    void linkPicturesOpenTheirTargets();
    void bitcoinPictureShowsTheAddressToCopy();

    void closingWritesAndOpensNothing_data();
    void closingWritesAndOpensNothing();
    void runAboutBoxShowsItModally();
};

void AboutBoxTest::windowAndProgramPart()
{
    Shown shown;
    QCOMPARE(shown.box.windowTitle(), QString("About"));
    QCOMPARE(shown.box.size(), QSize(575, 242));
    // Equal limits fix the size of the window, so the user cannot resize it.
    QCOMPARE(shown.box.minimumSize(), shown.box.maximumSize());
    QVERIFY(shown.box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!shown.box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Measured in device-independent pixels: at a pixel ratio of 2, a pixmap of 192 by 192 still
    // counts as 96 by 96.
    QCOMPARE(shown.Child<QLabel>(about_box_names::kLogo)->pixmap().deviceIndependentSize(), QSizeF(96, 96));
    QCOMPARE(shown.Child<QLabel>(about_box_names::kProgramName)->text(), QString("Tamsel"));
    // Compared letter for letter, so the blank before the colon counts too.
    QCOMPARE(shown.Child<QLabel>(about_box_names::kLastUpdated)->text(), QString("Last Updated : December 2015"));
    QCOMPARE(shown.Child<QLabel>(about_box_names::kCopyright)->text(),
             QString("Copyright \u00A9 2015 Korvel Software"));
    QCOMPARE(shown.Child<QPushButton>(about_box_names::kCloseButton)->text(), QString("Close"));
}

void AboutBoxTest::tabsWithAboutUsFirst()
{
    Shown shown;
    auto* tabs = shown.Child<QTabWidget>(about_box_names::kPages);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QString("About Us"));
    QCOMPARE(tabs->tabText(1), QString("Special Thanks To"));
    QCOMPARE(tabs->currentIndex(), 0);
}

void AboutBoxTest::addressCaptionsLineUpInOrder()
{
    Shown shown;
    // The blanks that pad the captions are part of their text, so a change in their number fails
    // the test.
    const std::pair<const char*, const char*> rows[] = {{about_box_names::kHomePageCaption, "Homepage        :"},
                                                        {about_box_names::kFanPageCaption, "Fanpage           :"},
                                                        {about_box_names::kForumCaption, "Forum                :"}};
    int lastY = -1;
    for (const auto& [name, caption] : rows) {
        auto* label = shown.Child<QLabel>(name);
        QCOMPARE(label->text(), QString(caption));
        // y() counts from the label's parent, so this shows the order on the screen only while the
        // three labels share one parent.
        QVERIFY2(label->y() > lastY, name);
        lastY = label->y();
    }
}

void AboutBoxTest::creditsShowTheSitesNames()
{
    Shown shown;
    shown.ShowTab("Special Thanks To");
    QCOMPARE(shown.Child<QLabel>(about_box_names::kBabyNamesSiteName)->text(),
             shown.settings.value(keys::kBabyNamesSiteName));
    QCOMPARE(shown.Child<QLabel>(about_box_names::kIconSiteName)->text(), shown.settings.value(keys::kIconSiteName));
    // Two empty texts would pass the comparison with the settings, so the names must also be
    // there.
    QVERIFY(!shown.Child<QLabel>(about_box_names::kBabyNamesSiteName)->text().isEmpty());
    QVERIFY(!shown.Child<QLabel>(about_box_names::kIconSiteName)->text().isEmpty());
}

void AboutBoxTest::linkLabelsOpenTheirCaption_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("label");
    // One key gives both the expected caption and the expected target.
    QTest::addColumn<QString>("key");
    QTest::newRow("home page") << "About Us" << about_box_names::kHomePageLink << "Links/HomePage";
    QTest::newRow("fan page") << "About Us" << about_box_names::kFanPageLink << keys::kFacebookPage;
    QTest::newRow("forum") << "About Us" << about_box_names::kForumLink << keys::kForum;
    QTest::newRow("baby-names site") << "Special Thanks To" << about_box_names::kBabyNamesSiteLink
                                     << keys::kBabyNamesSite;
    QTest::newRow("icon site") << "Special Thanks To" << about_box_names::kIconSiteLink << keys::kIconSite;
}

void AboutBoxTest::linkLabelsOpenTheirCaption()
{
    QFETCH(QString, tab);
    QFETCH(QString, label);
    QFETCH(QString, key);
    Shown shown;
    shown.ShowTab(tab);
    auto* link = shown.Child<QLabel>(label);
    QCOMPARE(link->text(), shown.settings.value(key));
    QVERIFY(link->text().startsWith("https://"));
    // As plain text a caption is shown as it stands; with Qt's automatic format, markup in it
    // could be rendered.
    QCOMPARE(link->textFormat(), Qt::PlainText);
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    Click(link);
    // The second click must open the new text: the target is read from the label when it is
    // clicked, not kept from when the box was built.
    link->setText("https://elsewhere.example.net/changed");
    Click(link);
    const auto& opened = shown.fakes.shell.opened;
    // The count is settled first: a failed QCOMPARE leaves the test, so the entries below are not
    // read past the end.
    QCOMPARE(opened.size(), 2u);
    QCOMPARE(opened[0].Target, shown.settings.value(key));
    QCOMPARE(opened[1].Target, QString("https://elsewhere.example.net/changed"));
    QVERIFY(shown.box.isVisible());
    QVERIFY(shown.NothingElseHappened());
}

void AboutBoxTest::linkLabelOpensNothingButAWebAddress()
{
    Shown shown;
    auto* link = shown.Child<QLabel>(about_box_names::kHomePageLink);
    // A local file, a script and a host name without a scheme. The clicks share one box, so a
    // single caption that got through would leave an entry in the list.
    for (const char* caption : {"file:///etc/passwd", "javascript:alert(1)", "korvel.example.com"}) {
        link->setText(caption);
        Click(link);
    }
    QVERIFY(shown.fakes.shell.opened.empty());
}

void AboutBoxTest::linkPicturesOpenTheirTargets_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("key");
    QTest::newRow("like button") << about_box_names::kFacebookLike << keys::kFacebookPage;
    QTest::newRow("share button") << about_box_names::kFacebookShare << keys::kFacebookShare;
    QTest::newRow("tweet button") << about_box_names::kTwitterTweet << keys::kTwitterTweet;
}

// Unlike the link labels, the pictures are not asked for a text: what they open is compared with
// the setting alone.
void AboutBoxTest::linkPicturesOpenTheirTargets()
{
    QFETCH(QString, picture);
    QFETCH(QString, key);
    Shown shown;
    auto* link = shown.Child<QLabel>(picture);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    Click(link);
    const auto& opened = shown.fakes.shell.opened;
    QCOMPARE(opened.size(), 1u);
    QCOMPARE(opened[0].Target, shown.settings.value(key));
    QVERIFY(opened[0].Target.startsWith("https://"));
}

void AboutBoxTest::bitcoinPictureShowsTheAddressToCopy()
{
    Shown shown;
    Click(shown.Child<QLabel>(about_box_names::kBitcoinDonate));
    const auto& boxes = shown.fakes.messageBoxes.shown;
    QCOMPARE(boxes.size(), 1u);
    // An input box, since its default text can be selected and copied; the click opens nothing in
    // the shell.
    QCOMPARE(boxes[0].BoxKind, Kind::Input);
    QCOMPARE(boxes[0].Caption, QString("Support Us"));
    // The parts of the message are separated by bare carriage returns, so a line feed in their
    // place would fail here.
    QCOMPARE(boxes[0].Text, QString("If you want to support our Software Development, you can send a Donation to Our "
                                    "BitCoin Address\r\rThanks!"));
    QCOMPARE(boxes[0].DefaultText, shown.settings.value(keys::kBitcoinAddress));
    QVERIFY(!boxes[0].DefaultText.isEmpty());
    QVERIFY(shown.box.isVisible());
    QVERIFY(shown.fakes.shell.opened.empty());
}

void AboutBoxTest::closingWritesAndOpensNothing_data()
{
    QTest::addColumn<bool>("withCloseBox");
    QTest::newRow("Close") << false;
    QTest::newRow("close box") << true;
}

void AboutBoxTest::closingWritesAndOpensNothing()
{
    QFETCH(bool, withCloseBox);
    Shown shown;
    // The two ways out, the window's own close and the Close button, must end alike: hidden,
    // rejected and without a trace in the fakes.
    if (withCloseBox)
        shown.box.close();
    else
        Click(shown.Child<QPushButton>(about_box_names::kCloseButton));
    QVERIFY(!shown.box.isVisible());
    QCOMPARE(shown.box.result(), int(QDialog::Rejected));
    // Asked separately, because NothingElseHappened does not cover the shell.
    QVERIFY(shown.fakes.shell.opened.empty());
    QVERIFY(shown.NothingElseHappened());
}

void AboutBoxTest::runAboutBoxShowsItModally()
{
    test::FakeDesktop fakes;
    QTemporaryDir programFolder;
    const ui::ProgramSettings settings(programFolder.path());
    bool sawModalBox = false;
    // RunAboutBox does not return while the box is open, so the check is queued beforehand and
    // runs inside the box's event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<ui::AboutBox*>(QApplication::activeModalWidget());
        // With no About box in front, whatever dialog is open is rejected so that the run can end;
        // sawModalBox stays false and fails the test afterwards.
        if (box == nullptr) {
            RejectOpenDialogs();
            return;
        }
        // Noted and not verified on the spot: a failed QVERIFY would leave the lambda before the
        // key press that closes the box, and the run would not end.
        sawModalBox = box->isModal() && box->windowTitle() == "About";
        QTest::keyClick(box->findChild<QPushButton*>(about_box_names::kCloseButton), Qt::Key_Return);
    });
    ui::RunAboutBox(nullptr, fakes.desktop, settings);
    QVERIFY(sawModalBox);
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
