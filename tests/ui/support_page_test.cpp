/*
 * Drives the support page with simulated clicks and keys and checks what comes out of it:
 * addresses handed to the fake shell, message boxes, clipboard text and one signal. Each test that
 * needs the page builds its own Shown, so opened addresses and boxes are counted from zero.
 * Expected addresses and account texts are mostly read from the same settings the page was given,
 * while the payment addresses are put together here from a prefix, the amount and a rest. A
 * control inside a payment tab is used only after ShowTab has brought its tab to the front.
 */
#include "fake_desktop.h"
#include "find_child.h"

#include "ui/pages/support_page.h"
#include "ui/pages/support_page_names.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/setting_keys.h"
#include "ui/widgets/amount_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace support_page_names = tamsel::ui::support_page_names;

using namespace tamsel;
using Kind = test::FakeMessageBoxes::Kind;
namespace keys = ui::setting_keys;

namespace {

// Ends right at the amount parameter, so that an amount can be appended directly. It is used
// twice: as the expected start of the built-in setting and as the first part of the address opened
// by a click.
const QString kCoinPaymentsPrefix =
    "https://www.coinpayments.net/index.php?cmd=_donate&reset=1&merchant=0123456789abcdef0123456789abcdef"
    "&item_name=Donation%20for%20%22Korvel%20Software%22%20Development&currency=USD&amountf=";
// What must follow the amount. Unlike the prefix it is not compared with a setting, only with the
// end of the address the page opens.
const QString kCoinPaymentsRest = "&allow_amount=1&want_shipping=0&allow_extra=1";
const QString kSkrillPrefix = "https://www.skrill.com/app/payment.pl?pay_to_email=donate@korvel.example.com"
                              "&status_url=donate@korvel.example.com&language=EN&amount=";
// Targets are compared as plain strings, not as parsed URLs, so the raw spaces and the %20 escapes
// must both match character for character.
const QString kSkrillRest =
    "&currency=USD&detail1_description=Donation for Korvel&detail1_text=Your%20donation%20are%20greatly%20"
    "appreciated%20%26%20It%20will%20Keep%20our%20Software%20Development%20going%2C%20Help%20Our%20Company%20to%20"
    "Grow%20%26%20Save%20it%20from%20Collapse%21";

// The page over fake desktop services and the built-in settings only.
struct Shown {
    // The order of these members matters: the page is built last from the fakes and the settings,
    // and the settings from the folder, so each exists before it is used and the page is destroyed
    // first.
    test::FakeDesktop fakes;
    // Fresh and empty for each Shown, so no file in it can override a built-in setting.
    QTemporaryDir programFolder;
    ui::ProgramSettings settings{programFolder.path()};
    ui::SupportPage page{fakes.desktop, settings};

    Shown()
    {
        page.resize(585, 500);
        page.show();
    }

    template <typename Widget> Widget* Child(const QString& name) const { return test::Child<Widget>(&page, name); }

    // Brings a payment tab to the front the way a user does, by its caption.
    void ShowTab(const QString& caption) const
    {
        // An empty caption stands for a control outside the payment tabs, so the current tab stays
        // as it is.
        if (caption.isEmpty())
            return;
        QTabBar* bar = Child<QTabWidget>(support_page_names::kPaymentTabs)->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            // The click lands on the tab bar itself, in the middle of the tab's rectangle.
            // Clicking the tab already in front changes nothing.
            if (bar->tabText(i) == caption)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        }
        // Catches a caption that matched no tab. A failure here returns only from this helper: the
        // test is marked as failed, but its caller goes on.
        QCOMPARE(bar->tabText(bar->currentIndex()), caption);
    }

    // Gives the single address opened so far, and so also checks that a click did not open two.
    const test::FakeShell::Opened& OnlyOpened() const
    {
        // QVERIFY cannot be used in a function that returns a value, and front() on an empty list
        // is undefined, so a wrong count ends the whole run.
        if (fakes.shell.opened.size() != 1)
            qFatal("%d addresses opened", int(fakes.shell.opened.size()));
        return fakes.shell.opened.front();
    }
};

void Click(QWidget* widget)
{
    // The position is in the widget's own coordinates, hence rect() and not geometry(), which is
    // relative to the parent.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Replaces the field's text by typing, as a user would.
void TypeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    // The old text is removed by a key of its own because typing an empty string sends no keys:
    // without this, the rows that type nothing would still find "5" in the field.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace

class SupportPageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared. A slot whose name ends in _data is not a
    // test: it is called first to fill the rows for the slot it is named after, which then runs
    // once per row, so the two names must stay in step.
    void headingAndItems();
    void paymentTabsInOrderWithPayeerFirst();

    void linkControlsOpenTheirTargets_data();
    void linkControlsOpenTheirTargets();
    void builtInAddressesKeepTheServicesForms_data();
    void builtInAddressesKeepTheServicesForms();

    void copyButtonsPutTheWholeTextOnTheClipboard_data();
    void copyButtonsPutTheWholeTextOnTheClipboard();

    void amountFieldsStartAtFiveWithAHint();
    void amountFieldsSwallowOtherCharacters_data();
    void amountFieldsSwallowOtherCharacters();
    void amountValueIsA32BitInteger_data();
    void amountValueIsA32BitInteger();
    void paymentPagesCarryTheAmount_data();
    void paymentPagesCarryTheAmount();

    void infoButtonExplainsTheDonation();
    void operatorLogoShowsTheMobileNumber();
    void contributorListIsRequested();
};

void SupportPageTest::headingAndItems()
{
    Shown shown;
    QCOMPARE(shown.page.objectName(), QString(support_page_names::kPage));
    QCOMPARE(shown.Child<QLabel>(support_page_names::kHeading)->text(), QString("How to Support Us?"));
    const QStringList items = {
        "1. Promote Our Software on \"Facebook\" or \"Twitter\"",
        "2. Like Our Software on \"AlternativeTo\"",
        "3. Review Our Software on your \"Blog or Website\"",
        "4. Make a Donation",
        "5. Subscribe to Our \"Facebook Fanpage\"",
        "6. Share Our Software to Your Friends",
        "7. Keep using Our Software",
    };
    // Below any valid position, so that a first item at the very top still passes. After that each
    // item must stand strictly lower than the one before, which ties the numbering to the order on
    // screen.
    int lastY = -1;
    for (int i = 0; i < items.size(); ++i) {
        // The labels are found by object names counted from 1, lblItem1 to lblItem7, while the
        // list counts from 0.
        auto* item = shown.Child<QLabel>(QString("lblItem%1").arg(i + 1));
        QCOMPARE(item->text(), items[i]);
        QVERIFY2(item->y() > lastY, qPrintable(items[i]));
        lastY = item->y();
    }
    QCOMPARE(shown.Child<QPushButton>(support_page_names::kContributorListButton)->text(), QString("Contributor List"));
}

void SupportPageTest::paymentTabsInOrderWithPayeerFirst()
{
    Shown shown;
    auto* tabs = shown.Child<QTabWidget>(support_page_names::kPaymentTabs);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    QCOMPARE(captions, (QStringList{"Bitcoin, Litecoin, Dogecoin", "CoinPayments", "Payeer", "Skrill", "Other"}));
    // Payeer is first only in being the tab in front when the page opens. Its place in the row is
    // the third, index 2.
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Payeer"));
    QCOMPARE(shown.Child<QLabel>(support_page_names::kPayeerThanks)->text(),
             QString("If you like Our Software & want to say thanks, You can Donate to Our Payeer Account :"));
}

void SupportPageTest::linkControlsOpenTheirTargets_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    // An empty tab marks the controls outside the payment tabs. The last column is the settings
    // key under which the expected address is looked up, not the address itself.
    QTest::newRow("share") << "" << support_page_names::kFacebookShare << keys::kFacebookShare;
    QTest::newRow("tweet") << "" << support_page_names::kTwitterTweet << keys::kTwitterTweet;
    QTest::newRow("AlternativeTo") << "" << support_page_names::kAlternativeTo << keys::kAlternativeTo;
    QTest::newRow("fan page") << "" << support_page_names::kFacebookLike << keys::kFacebookPage;
    QTest::newRow("coin wallet") << "Bitcoin, Litecoin, Dogecoin" << support_page_names::kCoinWalletLink
                                 << keys::kCoinWalletSignUp;
    QTest::newRow("CoinPayments sign-up")
        << "CoinPayments" << support_page_names::kCoinPaymentsLink << keys::kCoinPaymentsSignUp;
    QTest::newRow("Payeer logo") << "Payeer" << support_page_names::kPayeerLogo << keys::kPayeerHome;
    QTest::newRow("Payeer sign-up") << "Payeer" << support_page_names::kPayeerLink << keys::kPayeerSignUp;
    QTest::newRow("Skrill sign-up") << "Skrill" << support_page_names::kSkrillLink << keys::kSkrillSignUp;
}

void SupportPageTest::linkControlsOpenTheirTargets()
{
    QFETCH(QString, tab);
    QFETCH(QString, control);
    QFETCH(QString, key);
    Shown shown;
    shown.ShowTab(tab);
    auto* link = shown.Child<QLabel>(control);
    // isVisible() is true only if every ancestor is shown too, so this also proves that the right
    // tab is in front before the click.
    QVERIFY(link->isVisible());
    // These links are plain labels, so the hand cursor has to be set on them and does not come
    // with the widget.
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    Click(link);
    const QString target = shown.settings.value(key);
    // Checks the expected value itself, so that the comparison below cannot pass with an empty
    // address on both sides.
    QVERIFY(target.startsWith("https://"));
    QCOMPARE(shown.OnlyOpened().Target, target);
}

void SupportPageTest::builtInAddressesKeepTheServicesForms_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("ends");
    // Only the two ends are fixed, which leaves the site's own address between them free to
    // change.
    QTest::newRow("share") << keys::kFacebookShare << "https://www.facebook.com/sharer.php?u=https%3A%2F%2F"
                           << "&t=Download%20FREE%20Software";
    QTest::newRow("tweet") << keys::kTwitterTweet
                           << "https://twitter.com/home?status=Download%20FREE%20Software%20at%20https%3A%2F%2F"
                           << "";
    QTest::newRow("AlternativeTo") << keys::kAlternativeTo << "https://alternativeto.net/browse/search/?p=1&q="
                                   << "";
    QTest::newRow("support page") << keys::kSupportPage << "https://"
                                  << "/support.php";
    // Ties the constant used for the payment addresses to the built-in setting, so the two cannot
    // drift apart unnoticed.
    QTest::newRow("CoinPayments") << keys::kCoinPaymentsPrefix << kCoinPaymentsPrefix << "";
    QTest::newRow("Skrill") << keys::kSkrillPrefix << kSkrillPrefix << "";
}

void SupportPageTest::builtInAddressesKeepTheServicesForms()
{
    QFETCH(QString, key);
    QFETCH(QString, begins);
    QFETCH(QString, ends);
    QTemporaryDir noOverride;
    // Reads the settings without a page, from an empty folder, so the value is the built-in one.
    const QString value = ui::ProgramSettings(noOverride.path()).value(key);
    QVERIFY2(value.startsWith(begins), qPrintable(value));
    QVERIFY2(value.endsWith(ends), qPrintable(value));
}

void SupportPageTest::copyButtonsPutTheWholeTextOnTheClipboard_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("key");
    const QString coins = "Bitcoin, Litecoin, Dogecoin";
    QTest::newRow("Bitcoin") << coins << support_page_names::kCopyBitcoin << support_page_names::kBitcoinAddress
                             << keys::kBitcoinAddress;
    QTest::newRow("Litecoin") << coins << support_page_names::kCopyLitecoin << support_page_names::kLitecoinAddress
                              << keys::kLitecoinAddress;
    QTest::newRow("Dogecoin") << coins << support_page_names::kCopyDogecoin << support_page_names::kDogecoinAddress
                              << keys::kDogecoinAddress;
    QTest::newRow("Payeer") << "Payeer" << support_page_names::kCopyPayeerAccount << support_page_names::kPayeerAccount
                            << keys::kPayeerAccount;
}

void SupportPageTest::copyButtonsPutTheWholeTextOnTheClipboard()
{
    QFETCH(QString, tab);
    QFETCH(QString, button);
    QFETCH(QString, edit);
    QFETCH(QString, key);
    Shown shown;
    shown.ShowTab(tab);
    auto* field = shown.Child<QLineEdit>(edit);
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->text(), shown.settings.value(key));
    // Without this, an empty setting shown in an empty field would satisfy the comparison above.
    QVERIFY(!field->text().isEmpty());
    // The clipboard outlives each row, so it is first given a text no row expects. Otherwise a
    // button that did nothing could pass on what was left there before.
    QGuiApplication::clipboard()->setText("something else");
    Click(shown.Child<QPushButton>(button));
    QCOMPARE(QGuiApplication::clipboard()->text(), field->text());
    // Copying is silent: it neither confirms with a box nor opens an address.
    QVERIFY(shown.fakes.messageBoxes.shown.empty());
    QVERIFY(shown.fakes.shell.opened.empty());
}

void SupportPageTest::amountFieldsStartAtFiveWithAHint()
{
    Shown shown;
    for (const char* name : {support_page_names::kCoinPaymentsAmount, support_page_names::kSkrillAmount}) {
        auto* field = shown.Child<ui::AmountEdit>(name);
        QCOMPARE(field->text(), QString("5"));
        QCOMPARE(field->toolTip(), QString("You may change this Value into \"Larger\" or \"Smaller\" amount"));
    }
}

void SupportPageTest::amountFieldsSwallowOtherCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // The typed keys are added after the "5" the field starts with, so "abc" leaves "5" and "20"
    // gives "520".
    QTest::newRow("letters") << "abc"
                             << "5";
    QTest::newRow("space and dot") << " ."
                                   << "5";
    QTest::newRow("digits pass") << "20"
                                 << "520";
    // Signs are let through at any place, not just in front. The filter looks at single
    // characters, and whether the text makes a number is settled later by value().
    QTest::newRow("signs pass") << "+-"
                                << "5+-";
    QTest::newRow("letters between digits") << "1x2y"
                                            << "512";
}

void SupportPageTest::amountFieldsSwallowOtherCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    Shown shown;
    shown.ShowTab("CoinPayments");
    auto* field = shown.Child<ui::AmountEdit>(support_page_names::kCoinPaymentsAmount);
    field->setFocus();
    // Puts the cursor after the "5" with nothing selected. A selection would be replaced by the
    // first key, and a cursor in front would give "205" instead of "520".
    field->end(false);
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), text);
    // Backspace is no digit or sign but must still get past the filter: "520" becomes "52", and a
    // lone "5" becomes empty.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), text.chopped(1));
}

void SupportPageTest::amountValueIsA32BitInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("25") << "25" << 25;
    QTest::newRow("-3") << "-3" << -3;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // 2147483648 is one more than an int can hold, and the minus is applied after the number is
    // read, so the value is formed in 64 bits and then cast.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
    // One step past either limit gives 0. The value is neither held at the limit nor wrapped round
    // to the other sign.
    QTest::newRow("too large") << "2147483648" << 0;
    QTest::newRow("too small") << "-2147483649" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("lone minus") << "-" << 0;
    // Text that is no number as a whole gives 0, not the 1 it begins with.
    QTest::newRow("sign inside") << "1-2" << 0;
}

void SupportPageTest::amountValueIsA32BitInteger()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    ui::AmountEdit field;
    // Set from code, not typed, on a field without a page, so only the conversion is tested here
    // and not the key filter.
    field.setText(text);
    QCOMPARE(field.value(), value);
    field.setValue(-42);
    QCOMPARE(field.text(), QString("-42"));
}

void SupportPageTest::paymentPagesCarryTheAmount_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("amount");
    // Each service is paired with every amount below, two by nine, which makes eighteen rows.
    const struct {
        const char* tab;
        const char* field;
        const char* picture;
        QString prefix;
        QString rest;
    } services[] = {
        {"CoinPayments", support_page_names::kCoinPaymentsAmount, support_page_names::kCoinPaymentsButton,
         kCoinPaymentsPrefix, kCoinPaymentsRest},
        {"Skrill", support_page_names::kSkrillAmount, support_page_names::kSkrillButton, kSkrillPrefix, kSkrillRest}};
    // Typed text and the amount it must lead to. The rows fit one rule: text whose value is 0
    // falls back to "5", and other text is kept as typed, so "-3" stays negative and "+7" keeps
    // its sign. "99999999999" does not fit 32 bits, counts as 0 and so becomes "5" as well.
    const std::pair<const char*, const char*> amounts[] = {{"", "5"},    {"0", "5"},   {"00", "5"},
                                                           {"-", "5"},   {"+", "5"},   {"25", "25"},
                                                           {"-3", "-3"}, {"+7", "+7"}, {"99999999999", "5"}};
    for (const auto& service : services) {
        for (const auto& [typed, amount] : amounts) {
            // The quotes keep the row with nothing typed readable in the test log.
            QTest::addRow("%s, typed '%s'", service.tab, typed)
                << service.tab << service.field << service.picture << service.prefix << service.rest << typed << amount;
        }
    }
}

void SupportPageTest::paymentPagesCarryTheAmount()
{
    QFETCH(QString, tab);
    QFETCH(QString, field);
    QFETCH(QString, picture);
    QFETCH(QString, prefix);
    QFETCH(QString, rest);
    QFETCH(QString, typed);
    QFETCH(QString, amount);
    Shown shown;
    shown.ShowTab(tab);
    auto* edit = shown.Child<ui::AmountEdit>(field);
    TypeInto(edit, typed);
    // The field keeps even an unusable amount while it is edited. It is put right only by the
    // click that follows.
    QCOMPARE(edit->text(), typed);
    Click(shown.Child<QLabel>(picture));
    // The correction is written back, so the field shows the same amount as the address. With
    // nothing typed it reads "5" again, and the address is the prefix, "5" and the rest.
    QCOMPARE(edit->text(), amount);
    QCOMPARE(shown.OnlyOpened().Target, prefix + amount + rest);
    QVERIFY(shown.fakes.messageBoxes.shown.empty());
}

void SupportPageTest::infoButtonExplainsTheDonation()
{
    Shown shown;
    Click(shown.Child<QToolButton>(support_page_names::kDonationInfoButton));
    // The whole text is compared, including its carriage returns as line breaks, so a change to
    // "\n" would fail.
    QCOMPARE(shown.fakes.messageBoxes.TextsOf(Kind::Information),
             QStringList{"Your Donation will be used to :\r\r1. Keep our Software Development going\r\r2. Buy our own "
                         "Domain & Web Hosting\r( Currently We still using Subdomain & Free Webhosting\rwhich can be "
                         "Suspended anytime )\r\r3. Save our Company from Collapsed\r( Our funds was limited, and our "
                         "Company maybe will be Collapsed\rwhen We run out of Money, Sooner or Later )"});
    // TextsOf looks at one kind of box only. The total count rules out a second box of another
    // kind.
    QCOMPARE(shown.fakes.messageBoxes.shown.size(), 1u);
}

void SupportPageTest::operatorLogoShowsTheMobileNumber()
{
    Shown shown;
    shown.ShowTab("Other");
    Click(shown.Child<QLabel>(support_page_names::kMobileOperatorLogo));
    const auto& boxes = shown.fakes.messageBoxes.shown;
    QCOMPARE(boxes.size(), 1u);
    QCOMPARE(boxes[0].BoxKind, Kind::Input);
    QCOMPARE(boxes[0].Caption, QString("Support Us"));
    QCOMPARE(boxes[0].Text, QString("If you live in \"Indonesia\" and want to support our Software Development.\r\r"
                                    "You can send a Donation to Our \"Tri\" Modem Number :"));
    // The number is the preset text of the input box and is not part of the message, so it is
    // checked apart from it, against the setting.
    QCOMPARE(boxes[0].DefaultText, shown.settings.value(keys::kMobileNumber));
    QVERIFY(!boxes[0].DefaultText.isEmpty());
    QVERIFY(shown.fakes.shell.opened.empty());
}

void SupportPageTest::contributorListIsRequested()
{
    Shown shown;
    // Must exist before the click, since a spy records only signals sent after it was made.
    QSignalSpy requested(&shown.page, &ui::SupportPage::contributorListRequested);
    Click(shown.Child<QPushButton>(support_page_names::kContributorListButton));
    QCOMPARE(requested.size(), 1);
    // The page only asks for the list through its signal. Showing it is left to whoever is
    // connected.
    QVERIFY(shown.fakes.shell.opened.empty());
}

QTEST_MAIN(SupportPageTest)
#include "support_page_test.moc"
