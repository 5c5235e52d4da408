/*
 * Drives the donate dialog against fake desktop services and checks what it reads, stores, opens
 * and reports. Most tests take an Opened from Create or Show, which holds the fakes, the settings
 * and the dialog together, then act on the widgets and look in the fakes for recorded strings,
 * message boxes and opened targets. Order matters: showing reads the stored setting and closing
 * writes it, so stored values and read faults must be set before the show, and write faults before
 * the close. The modal test goes through RunDonateDialog instead and works on the dialog from a
 * timer.
 */
#include "fake_desktop.h"
#include "find_child.h"

#include "ui/dialogs/donate_dialog.h"
#include "ui/dialogs/donate_dialog_names.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/setting_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace donate_dialog_names = tamsel::ui::donate_dialog_names;

using namespace tamsel;
using Kind = test::FakeMessageBoxes::Kind;

namespace {

// Values under this key are named after the product number, padded to two digits: 27 gives "27"
// and 5 gives "05".
const QString kSupportKey = "Software\\Korvel\\Support";
const QString kCompanyKey = "Software\\Korvel";

// A dialog over fake desktop services, reading only the built-in settings
// unless a test writes an override file into its program folder.
struct Opened {
    // Members are destroyed in reverse order, so the dialog goes first, then the settings it was
    // built from, then the folder and the fakes. Keep the dialog last and the fakes first.
    test::FakeDesktop fakes;
    // Each instance has its own folder, deleted with it, so an override file written by one test
    // can't reach another.
    QTemporaryDir programFolder;
    std::unique_ptr<ui::ProgramSettings> settings;
    std::unique_ptr<ui::DonateDialog> dialog;

    template <typename Widget> Widget* Child(const char* name) const { return test::Child<Widget>(dialog.get(), name); }
    QCheckBox* ShowBox() const { return Child<QCheckBox>(donate_dialog_names::kShowAtStart); }
    QPushButton* Donate() const { return Child<QPushButton>(donate_dialog_names::kDonateButton); }
    QPushButton* Close() const { return Child<QPushButton>(donate_dialog_names::kCloseButton); }
};

// Builds the dialog without showing it, which leaves the caller room to plant a stored value or a
// read fault before the show reads the setting.
std::unique_ptr<Opened> Create(const QString& productName = "Tamsel", int productNumber = 27)
{
    auto opened = std::make_unique<Opened>();
    // QTemporaryDir::path() ends without a separator, so one is added.
    opened->fakes.folders.programFolder = opened->programFolder.path() + "/";
    opened->settings = std::make_unique<ui::ProgramSettings>(opened->fakes.folders.programFolder);
    opened->dialog = std::make_unique<ui::DonateDialog>(opened->fakes.desktop, *opened->settings);
    opened->dialog->setProductName(productName);
    // The number decides which value name is read on show, so it has to be set before then.
    opened->dialog->setProductNumber(productNumber);
    return opened;
}

// When this returns, the setting has already been read. With nothing stored the box is ticked, and
// a fault switched on afterwards affects only the write on closing.
std::unique_ptr<Opened> Show(const QString& productName = "Tamsel", int productNumber = 27)
{
    auto opened = Create(productName, productNumber);
    opened->dialog->show();
    return opened;
}

// Aims at the centre, which suits buttons and picture labels. A check box wider than its caption
// can ignore a click there, so tests that toggle the box click near its left edge instead.
void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The system's close command, as sent by the title bar's close box.
void CloseBox(QWidget* window)
{
    // close() delivers the close event before it returns, so callers can check visibility and
    // stored values straight away.
    window->close();
}

// Rejects whatever dialog is open, so that a modal run that a test failed to
// reach still ends.
void RejectOpenDialogs()
{
    // topLevelWidgets() returns a list by value, so closing dialogs inside the loop doesn't
    // disturb the iteration.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible())
            dialog->reject();
    }
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests share no fields, so none depends on another having run.
class DonateDialogTest : public QObject {
    Q_OBJECT

private slots:
    void storedSettingTicksTheBoxOnShow_data();
    void storedSettingTicksTheBoxOnShow();
    void unreadableSettingIsReportedAndLeavesTheBoxTicked();

    void closingStoresTheBox_data();
    void closingStoresTheBox();
    void productNumberZeroStoresNothing_data();
    void productNumberZeroStoresNothing();
    void failedStoreIsReportedAndTheDialogStillCloses();
    void enterOnCloseClosesAndStores();
    void escapeDoesNotClose();

    void donateOpensTheSupportPageAndStaysOpen_data();
    void donateOpensTheSupportPageAndStaysOpen();
    void donateOpensNothingButWebAddresses();

    void productNameFillsTitleHeadlineAndCheckBox_data();
    void productNameFillsTitleHeadlineAndCheckBox();
    void fixedTexts();
    void windowIsAFixedWhiteDialogWithOnlyACloseBox();

    void linkPicturesOpenTheirTargets_data();
    void linkPicturesOpenTheirTargets();
    void bitcoinPictureShowsTheAddressToCopy();

    void runDonateDialogShowsItModallyAndStores();
};

// A missing value, an empty one and "1" tick the box; other text clears it. The "stored" column
// keeps "no value" apart from "empty", which the value column alone would not make clear.
void DonateDialogTest::storedSettingTicksTheBoxOnShow_data()
{
    QTest::addColumn<int>("productNumber");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("no value") << 27 << "27" << false << QString() << true;
    QTest::newRow("empty") << 27 << "27" << true << QString("") << true;
    QTest::newRow("1") << 27 << "27" << true << QString("1") << true;
    QTest::newRow("0") << 27 << "27" << true << QString("0") << false;
    QTest::newRow("yes") << 27 << "27" << true << QString("yes") << false;
    // The text is compared untrimmed, so a leading blank is enough to make it differ from "1".
    QTest::newRow("blank then 1") << 27 << "27" << true << QString(" 1") << false;
    QTest::newRow("product 5 reads 05") << 5 << "05" << true << QString("0") << false;
    // The "0" is planted under "5" while the dialog looks for "05", finds nothing and ticks the
    // box.
    QTest::newRow("product 5 ignores 5") << 5 << "5" << true << QString("0") << true;
}

// The box is first set to the opposite of the expected state, so a show that left it alone would
// fail. In row "0" it starts ticked and the show has to clear it.
void DonateDialogTest::storedSettingTicksTheBoxOnShow()
{
    QFETCH(int, productNumber);
    QFETCH(QString, valueName);
    QFETCH(bool, stored);
    QFETCH(QString, value);
    QFETCH(bool, ticked);
    auto opened = Create("Tamsel", productNumber);
    if (stored)
        opened->fakes.userStrings.values[{kSupportKey, valueName}] = value;
    // The layout ticks the box; only showing reads the setting.
    opened->ShowBox()->setChecked(!ticked);
    opened->dialog->show();
    QCOMPARE(opened->ShowBox()->isChecked(), ticked);
    // Odd text such as "yes" counts as a cleared box, not as an error to report.
    QVERIFY(opened->fakes.messageBoxes.shown.empty());
}

void DonateDialogTest::unreadableSettingIsReportedAndLeavesTheBoxTicked()
{
    auto opened = Create();
    // Has to be set before the show, the only point at which this test reads the setting.
    opened->fakes.userStrings.readsWrongType = true;
    opened->dialog->show();
    QCOMPARE(opened->fakes.messageBoxes.TextsOf(Kind::Error), QStringList{"Invalid data type for '27'"});
    QVERIFY(opened->ShowBox()->isChecked());
    QCOMPARE(opened->dialog->windowTitle(), QString("Support \"Tamsel\""));
}

// clickBox toggles whatever state the show loaded, so a click after a stored "0" ends in "1". A
// null storedBefore means that nothing is planted.
void DonateDialogTest::closingStoresTheBox_data()
{
    QTest::addColumn<int>("productNumber");
    QTest::addColumn<QString>("storedBefore");
    QTest::addColumn<bool>("clickBox");
    QTest::addColumn<bool>("withCloseBox");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<QString>("storedAfter");
    QTest::newRow("left ticked, Close") << 27 << QString() << false << false << "27"
                                        << "1";
    QTest::newRow("left ticked, close box") << 27 << QString() << false << true << "27"
                                            << "1";
    QTest::newRow("cleared, Close") << 27 << QString() << true << false << "27"
                                    << "0";
    QTest::newRow("cleared, close box") << 27 << QString() << true << true << "27"
                                        << "0";
    QTest::newRow("stored 0, left clear") << 27 << "0" << false << false << "27"
                                          << "0";
    QTest::newRow("stored 0, ticked again") << 27 << "0" << true << true << "27"
                                            << "1";
    // "yes" loads as a cleared box, so closing without a click still rewrites it as "0".
    QTest::newRow("stored yes becomes 0") << 27 << "yes" << false << false << "27"
                                          << "0";
    QTest::newRow("product 5 writes 05") << 5 << QString() << true << false << "05"
                                         << "0";
}

void DonateDialogTest::closingStoresTheBox()
{
    QFETCH(int, productNumber);
    QFETCH(QString, storedBefore);
    QFETCH(bool, clickBox);
    QFETCH(bool, withCloseBox);
    QFETCH(QString, valueName);
    QFETCH(QString, storedAfter);
    auto opened = Create("Tamsel", productNumber);
    // isNull() rather than isEmpty(), because only the null string stands for no stored value.
    if (!storedBefore.isNull())
        opened->fakes.userStrings.values[{kSupportKey, valueName}] = storedBefore;
    opened->dialog->show();
    if (clickBox)
        QTest::mouseClick(opened->ShowBox(), Qt::LeftButton, {}, QPoint(7, opened->ShowBox()->height() / 2));
    if (withCloseBox)
        CloseBox(opened->dialog.get());
    else
        Click(opened->Close());
    QVERIFY(!opened->dialog->isVisible());
    const test::FakeUserStrings& strings = opened->fakes.userStrings;
    // An earlier value must be overwritten under the same name, not joined by a second one.
    QCOMPARE(strings.values.size(), 1);
    QCOMPARE(strings.ValueOf(kSupportKey, valueName), storedAfter);
    // The parent key has to be recorded too, not just the Support key below it.
    QVERIFY(strings.keys.contains(kCompanyKey));
    QVERIFY(strings.keys.contains(kSupportKey));
    QVERIFY(opened->fakes.messageBoxes.shown.empty());
}

void DonateDialogTest::productNumberZeroStoresNothing_data()
{
    QTest::addColumn<bool>("withCloseBox");
    QTest::newRow("Close") << false;
    QTest::newRow("close box") << true;
}

void DonateDialogTest::productNumberZeroStoresNothing()
{
    QFETCH(bool, withCloseBox);
    auto opened = Show("Tamsel", 0);
    // Changes the box first, so the test shows that even a changed state is dropped when the
    // product number is 0.
    QTest::mouseClick(opened->ShowBox(), Qt::LeftButton, {}, QPoint(7, opened->ShowBox()->height() / 2));
    if (withCloseBox)
        CloseBox(opened->dialog.get());
    else
        Click(opened->Close());
    QVERIFY(!opened->dialog->isVisible());
    QVERIFY(opened->fakes.userStrings.values.isEmpty());
    // Not even the keys may be created, a stricter demand than finding no values.
    QVERIFY(opened->fakes.userStrings.keys.isEmpty());
    QVERIFY(opened->fakes.messageBoxes.shown.empty());
}

void DonateDialogTest::failedStoreIsReportedAndTheDialogStillCloses()
{
    auto opened = Show();
    // Switched on after the show, so the only thing left to fail is the store on closing.
    opened->fakes.userStrings.failWrites = true;
    Click(opened->Close());
    QVERIFY(!opened->dialog->isVisible());
    QCOMPARE(opened->fakes.messageBoxes.TextsOf(Kind::Error), QStringList{"Error creating system registry entry"});
    QVERIFY(opened->fakes.userStrings.values.isEmpty());
}

void DonateDialogTest::enterOnCloseClosesAndStores()
{
    auto opened = Show();
    opened->Close()->setFocus();
    QTest::keyClick(opened->Close(), Qt::Key_Return);
    QVERIFY(!opened->dialog->isVisible());
    QCOMPARE(opened->fakes.userStrings.ValueOf(kSupportKey, "27"), QString("1"));
    // Donate is the dialog's default button, yet Enter must act on the focused Close button and
    // open no page.
    QVERIFY(opened->fakes.shell.opened.empty());
}

// A QDialog normally closes on Escape. The key is sent both to a child button and to the dialog
// itself, since it can arrive by either route, and nothing may be stored because the dialog stays
// open.
void DonateDialogTest::escapeDoesNotClose()
{
    auto opened = Show();
    QTest::keyClick(opened->Donate(), Qt::Key_Escape);
    QTest::keyClick(opened->dialog.get(), Qt::Key_Escape);
    QVERIFY(opened->dialog->isVisible());
    QVERIFY(opened->fakes.userStrings.values.isEmpty());
}

void DonateDialogTest::donateOpensTheSupportPageAndStaysOpen_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse click") << "click";
    QTest::newRow("Enter, focus as opened") << "enter";
    QTest::newRow("Enter on the check box") << "enter on box";
}

void DonateDialogTest::donateOpensTheSupportPageAndStaysOpen()
{
    QFETCH(QString, how);
    auto opened = Show();
    // The "enter" row relies on this focus and the "enter on box" row on the default button, so
    // both are checked before any input.
    QCOMPARE(opened->dialog->focusWidget(), opened->Donate());
    QVERIFY(opened->Donate()->isDefault());
    if (how == "click") {
        Click(opened->Donate());
    } else if (how == "enter") {
        QTest::keyClick(opened->dialog->focusWidget(), Qt::Key_Return);
    } else {
        // A check box doesn't act on Enter; the key passes up to the dialog, which presses its
        // default button, Donate.
        opened->ShowBox()->setFocus();
        QTest::keyClick(opened->ShowBox(), Qt::Key_Return);
    }
    const auto& shell = opened->fakes.shell.opened;
    QCOMPARE(shell.size(), 1u);
    QCOMPARE(shell[0].Target, QString("https://korvel.example.com/support.php"));
    QVERIFY(opened->dialog->isVisible());
    QVERIFY(opened->fakes.userStrings.values.isEmpty());
}

// Assembles the dialog by hand because Create would build the settings before the override file
// exists.
void DonateDialogTest::donateOpensNothingButWebAddresses()
{
    auto opened = std::make_unique<Opened>();
    QFile override(opened->programFolder.filePath(ui::ProgramSettings::overrideFileName()));
    QVERIFY(override.open(QIODevice::WriteOnly));
    override.write("[Support]\nSupportPage=file:///etc/passwd\n");
    // Closing flushes the buffered text, so the settings built next find the whole file.
    override.close();
    opened->settings = std::make_unique<ui::ProgramSettings>(opened->programFolder.path());
    opened->dialog = std::make_unique<ui::DonateDialog>(opened->fakes.desktop, *opened->settings);
    opened->dialog->show();
    Click(opened->Donate());
    // This also shows that the override was read: with the built-in page, the click would have
    // opened one target.
    QVERIFY(opened->fakes.shell.opened.empty());
}

// The title and headline show the name as given, while the check box caption needs each ampersand
// doubled, since Qt takes a single one as a shortcut marker. "A&B&C" becomes "A&&B&&C".
void DonateDialogTest::productNameFillsTitleHeadlineAndCheckBox_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("boxCaptionName");
    QTest::newRow("plain") << "Tamsel"
                           << "Tamsel"
                           << "Tamsel";
    QTest::newRow("one ampersand") << "Tom & Jerry"
                                   << "Tom & Jerry"
                                   << "Tom && Jerry";
    QTest::newRow("two ampersands") << "A&B&C"
                                    << "A&B&C"
                                    << "A&&B&&C";
}

void DonateDialogTest::productNameFillsTitleHeadlineAndCheckBox()
{
    QFETCH(QString, productName);
    QFETCH(QString, shownName);
    QFETCH(QString, boxCaptionName);
    auto opened = Show(productName);
    QCOMPARE(opened->dialog->windowTitle(), QString("Support \"%1\"").arg(shownName));
    QCOMPARE(opened->Child<QLabel>(donate_dialog_names::kHeadline)->text(),
             QString("Support \"%1\" Development").arg(shownName));
    // Plain text keeps a product name containing markup from being rendered as rich text.
    QCOMPARE(opened->Child<QLabel>(donate_dialog_names::kHeadline)->textFormat(), Qt::PlainText);
    // A check box shows "&&" as one ampersand.
    QCOMPARE(opened->ShowBox()->text(), QString("Show this dialog when \"%1\" starts").arg(boxCaptionName));
    // The getter returns the doubled form, not the string that was set: "Tom & Jerry" comes back
    // as "Tom && Jerry".
    QCOMPARE(opened->dialog->productName(), boxCaptionName);
}

void DonateDialogTest::fixedTexts()
{
    // Uses a name other than the default, and these texts must come out the same.
    auto opened = Show("Tom & Jerry");
    QCOMPARE(opened->Child<QLabel>(donate_dialog_names::kInvitation)->text(),
             QString("If you like our software and want to say thanks, you can promote our software via Facebook, "
                     "Twitter, etc or make a donation via Bitcoin."));
    QCOMPARE(opened->Child<QLabel>(donate_dialog_names::kAppreciation)->text(),
             QString("Your support & contributions are greatly appreciated!"));
    QCOMPARE(opened->Child<QLabel>(donate_dialog_names::kThanks)->text(), QString("Thanks!"));
    QCOMPARE(opened->Child<QLabel>(donate_dialog_names::kWalletLink)->text(),
             QString("Don't have BitCoin Wallet? Click Here!"));
    QCOMPARE(opened->Donate()->text(), QString("Donate"));
    QCOMPARE(opened->Close()->text(), QString("Close"));
}

void DonateDialogTest::windowIsAFixedWhiteDialogWithOnlyACloseBox()
{
    auto opened = Show();
    ui::DonateDialog* dialog = opened->dialog.get();
    QCOMPARE(dialog->size(), QSize(422, 288));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->palette().color(QPalette::Window), QColor(Qt::white));
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

// Rows name a setting key instead of an address, so the expected target follows the built-in
// settings.
void DonateDialogTest::linkPicturesOpenTheirTargets_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::newRow("like button") << donate_dialog_names::kFacebookLike << ui::setting_keys::kFacebookPage;
    QTest::newRow("share button") << donate_dialog_names::kFacebookShare << ui::setting_keys::kFacebookShare;
    QTest::newRow("tweet button") << donate_dialog_names::kTwitterTweet << ui::setting_keys::kTwitterTweet;
    QTest::newRow("wallet link") << donate_dialog_names::kWalletLink << ui::setting_keys::kCoinWalletSignUp;
}

void DonateDialogTest::linkPicturesOpenTheirTargets()
{
    QFETCH(QString, control);
    QFETCH(QString, key);
    auto opened = Show();
    auto* link = opened->Child<QLabel>(qPrintable(control));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    Click(link);
    const QString target = opened->settings->value(key);
    // The target is compared with the same setting below, so this separately requires that setting
    // to be an https address.
    QVERIFY(target.startsWith("https://"));
    const auto& shell = opened->fakes.shell.opened;
    QCOMPARE(shell.size(), 1u);
    QCOMPARE(shell[0].Target, target);
    QVERIFY(opened->dialog->isVisible());
}

// The picture opens no page. It brings up an input box with the address as its default text, ready
// to be copied.
void DonateDialogTest::bitcoinPictureShowsTheAddressToCopy()
{
    auto opened = Show();
    Click(opened->Child<QLabel>(donate_dialog_names::kBitcoinDonate));
    const auto& boxes = opened->fakes.messageBoxes.shown;
    QCOMPARE(boxes.size(), 1u);
    QCOMPARE(boxes[0].BoxKind, Kind::Input);
    QCOMPARE(boxes[0].Caption, QString("Support Us"));
    QCOMPARE(boxes[0].Text, QString("If you want to Support Our Software Development, you can Send a Donation to Our "
                                    "BitCoin Address\r\rThanks!"));
    QCOMPARE(boxes[0].DefaultText, opened->settings->value(ui::setting_keys::kBitcoinAddress));
    // Without this, an empty setting and an empty box would match and pass the comparison above.
    QVERIFY(!boxes[0].DefaultText.isEmpty());
    QVERIFY(opened->fakes.shell.opened.empty());
    QVERIFY(opened->dialog->isVisible());
}

void DonateDialogTest::runDonateDialogShowsItModallyAndStores()
{
    test::FakeDesktop fakes;
    QTemporaryDir programFolder;
    fakes.folders.programFolder = programFolder.path() + "/";
    QString titleSeen;
    bool modal = false;
    // RunDonateDialog blocks until the dialog closes, so the timer is queued first and fires
    // inside the modal loop. The captured locals are still alive then, and the results are checked
    // after the call returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::DonateDialog*>(QApplication::activeModalWidget());
        // If another window is modal, or none is, open dialogs are rejected so the run can end.
        // "modal" then stays false and the check after the run fails.
        if (dialog == nullptr) {
            RejectOpenDialogs();
            return;
        }
        modal = dialog->isModal();
        titleSeen = dialog->windowTitle();
        auto* box = dialog->findChild<QCheckBox*>(donate_dialog_names::kShowAtStart);
        // Nothing is stored, so the box starts ticked; this click clears it and closing stores
        // "0".
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
        // This click ends the modal loop and lets RunDonateDialog return.
        QTest::mouseClick(dialog->findChild<QPushButton*>(donate_dialog_names::kCloseButton), Qt::LeftButton);
    });
    ui::RunDonateDialog(nullptr, fakes.desktop, "Tamsel", 27);
    QVERIFY(modal);
    QCOMPARE(titleSeen, QString("Support \"Tamsel\""));
    QCOMPARE(fakes.userStrings.ValueOf(kSupportKey, "27"), QString("0"));
}

// The Q_OBJECT class is defined in a source file, so the generated moc code has to be included
// here, after the class definition.
QTEST_MAIN(DonateDialogTest)
#include "donate_dialog_test.moc"
