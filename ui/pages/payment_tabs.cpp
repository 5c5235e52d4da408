/*
 * Fills the five payment tabs of the support page and hands back pointers to the controls on them.
 * PlacePaymentTabs makes the tab widget and lets a short-lived Builder fill tab after tab; the
 * Builder writes the controls straight into the PaymentTabs it was given. Addresses, the account
 * number and link targets are read from the settings once, while the tabs are built, so a later
 * change of the settings does not reach them. Clicks are not handled here: the two donate pictures
 * and the mobile operator's logo get no target, and the page has to give each its own handler.
 */
#include "ui/pages/payment_tabs.h"

#include "ui/pages/support_page_names.h"
#include "ui/pictures/icons.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/setting_keys.h"
#include "ui/web_links.h"
#include "ui/widgets/amount_edit.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/link_controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tamsel::ui {
namespace {

namespace names = support_page_names;

// Where each control stands on its tab. The coin tab's rows go down one
// pitch apart from the first.
namespace place {
// The rows start at y 12, 42 and 72. The coin rectangles below are relative to their row, so the
// third address box ends at 72 + 22 = 94, clear of the sign-up link at 112.
constexpr int kCoinFirstRowY = 12;
constexpr int kCoinRowPitch = 30;
constexpr QRect kCoinCaption(12, 2, 70, 20);
constexpr QRect kCoinAddress(86, 0, 350, 22);
// Starts one pixel above the row and is two pixels taller than the address box, so that both share
// the same middle.
constexpr QRect kCoinCopyButton(444, -1, 86, 24);
constexpr QRect kAmountCaption(12, 30, 140, 20);
constexpr QRect kAmount(156, 29, 80, 22);
constexpr QRect kCoinPaymentsButton(300, 16, 140, 46);
constexpr QRect kPayeerThanks(12, 10, 520, 20);
constexpr QRect kPayeerAccountCaption(12, 50, 110, 20);
constexpr QRect kPayeerAccount(124, 48, 160, 22);
constexpr QRect kCopyPayeerAccount(292, 47, 86, 24);
constexpr QRect kPayeerLogo(404, 42, 120, 34);
constexpr QRect kSkrillButton(300, 16, 140, 46);
constexpr QRect kMobileOperatorLogo(214, 34, 120, 56);
constexpr QPoint kSignUpLink(12, 112);
} // namespace place

// The amount both donation tabs start with; SupportPage falls back to the same number when the
// amount is zero.
constexpr int kStartAmount = 5;

QLineEdit* PlaceReadOnlyEdit(QWidget* tab, const char* name, const QString& text, QRect geometry)
{
    auto* edit = Place(new QLineEdit(text, tab), name, geometry);
    edit->setReadOnly(true);
    // A line edit created with a text has its cursor at the end, so a text wider than the box
    // would show its tail; this brings the beginning into view.
    edit->setCursorPosition(0);
    return edit;
}

ClickLabel* PlaceSignUpLink(QWidget* tab, const char* name, const QString& caption, const QString& target)
{
    ClickLabel* link = PlaceLink(tab, name, caption, place::kSignUpLink);
    SetTarget(link, target);
    return link;
}

// Builds the tabs one by one; a class only so that its texts are translatable.
class Builder {
    // Declares a static tr() with the context "PaymentTabs", which PlacePaymentTabs borrows for
    // the tab captions. The macro ends in a private section, so the `public:` after it must stay.
    Q_DECLARE_TR_FUNCTIONS(PaymentTabs)
public:
    Builder(PaymentTabs& tabs, const ProgramSettings& settings) : tabs_(tabs), settings_(settings) {}

    void fillCoinTab(QWidget* tab);
    void fillCoinPaymentsTab(QWidget* tab);
    void fillPayeerTab(QWidget* tab);
    void fillSkrillTab(QWidget* tab);
    void fillOtherTab(QWidget* tab);

private:
    QPushButton* placeCopyButton(QWidget* tab, const char* name, QRect geometry);
    AmountEdit* placeAmountRow(QWidget* tab, const char* name);

    // Both are references to the caller's objects, so a Builder must not outlive them;
    // PlacePaymentTabs keeps it as a local beside its result.
    PaymentTabs& tabs_;
    const ProgramSettings& settings_;
};

QPushButton* Builder::placeCopyButton(QWidget* tab, const char* name, QRect geometry)
{
    auto* button = Place(new QPushButton(tr("Copy"), tab), name, geometry);
    button->setIcon(IconOf(Picture::Copy));
    return button;
}

// Shared by the two tabs whose donation address depends on an amount. The start value is set here,
// so that the page has an amount to read even when the user types nothing.
AmountEdit* Builder::placeAmountRow(QWidget* tab, const char* name)
{
    PlaceCaption(tab, nullptr, tr("Donation Amount ($) :"), place::kAmountCaption);
    auto* amount = Place(new AmountEdit(tab), name, place::kAmount);
    amount->setValue(kStartAmount);
    return amount;
}

void Builder::fillCoinTab(QWidget* tab)
{
    // One coin's row. The two slots are references to pointers inside tabs_, so assigning through
    // a const Row still fills the result; a new coin needs only another entry and its two fields
    // in PaymentTabs.
    struct Row {
        QString caption;
        const char* edit;
        QString key;
        const char* button;
        QLineEdit*& editSlot;
        QPushButton*& buttonSlot;
    };
    const Row rows[] = {
        {tr("Bitcoin :"), names::kBitcoinAddress, setting_keys::kBitcoinAddress, names::kCopyBitcoin,
         tabs_.bitcoinAddress, tabs_.copyBitcoin},
        {tr("Litecoin :"), names::kLitecoinAddress, setting_keys::kLitecoinAddress, names::kCopyLitecoin,
         tabs_.litecoinAddress, tabs_.copyLitecoin},
        {tr("Dogecoin :"), names::kDogecoinAddress, setting_keys::kDogecoinAddress, names::kCopyDogecoin,
         tabs_.dogecoinAddress, tabs_.copyDogecoin},
    };
    int y = place::kCoinFirstRowY;
    for (const Row& row : rows) {
        // Each rectangle is shifted down by the row's y: in the second row y is 42, which puts the
        // caption at 44, the address at 42 and the button at 41.
        PlaceCaption(tab, nullptr, row.caption, place::kCoinCaption.translated(0, y));
        row.editSlot = PlaceReadOnlyEdit(tab, row.edit, settings_.value(row.key), place::kCoinAddress.translated(0, y));
        row.buttonSlot = placeCopyButton(tab, row.button, place::kCoinCopyButton.translated(0, y));
        y += place::kCoinRowPitch;
    }
    tabs_.coinWalletLink =
        PlaceSignUpLink(tab, names::kCoinWalletLink, tr("Don't have Bitcoin, Litecoin or Dogecoin Wallet? Click Here!"),
                        settings_.value(setting_keys::kCoinWalletSignUp));
}

void Builder::fillCoinPaymentsTab(QWidget* tab)
{
    tabs_.coinPaymentsAmount = placeAmountRow(tab, names::kCoinPaymentsAmount);
    // Left without a target because the address contains the amount, which is known only at the
    // click; SupportPage::openCoinPaymentsDonation composes it then.
    tabs_.coinPaymentsButton = PlaceLinkPicture(tab, names::kCoinPaymentsButton, SupportPicture::CoinPaymentsDonate,
                                                place::kCoinPaymentsButton);
    tabs_.coinPaymentsLink =
        PlaceSignUpLink(tab, names::kCoinPaymentsLink, tr("Don't have CoinPayments Account? Click Here!"),
                        settings_.value(setting_keys::kCoinPaymentsSignUp));
}

void Builder::fillPayeerTab(QWidget* tab)
{
    PlaceCaption(tab, names::kPayeerThanks,
                 tr("If you like Our Software && want to say thanks, You can Donate to Our Payeer Account :"),
                 place::kPayeerThanks);
    PlaceCaption(tab, nullptr, tr("Account Number :"), place::kPayeerAccountCaption);
    tabs_.payeerAccount = PlaceReadOnlyEdit(tab, names::kPayeerAccount, settings_.value(setting_keys::kPayeerAccount),
                                            place::kPayeerAccount);
    tabs_.copyPayeerAccount = placeCopyButton(tab, names::kCopyPayeerAccount, place::kCopyPayeerAccount);
    tabs_.payeerLogo = PlaceLinkPicture(tab, names::kPayeerLogo, SupportPicture::PayeerLogo, place::kPayeerLogo);
    // Unlike the donate pictures, this logo leads to a fixed address, so the page can open it with
    // the same handler as the sign-up links.
    SetTarget(tabs_.payeerLogo, settings_.value(setting_keys::kPayeerHome));
    tabs_.payeerLink = PlaceSignUpLink(tab, names::kPayeerLink, tr("Don't have Payeer Account? Click Here!"),
                                       settings_.value(setting_keys::kPayeerSignUp));
}

void Builder::fillSkrillTab(QWidget* tab)
{
    tabs_.skrillAmount = placeAmountRow(tab, names::kSkrillAmount);
    // Gets no target for the same reason as the picture on the CoinPayments tab;
    // SupportPage::openSkrillDonation builds the address.
    tabs_.skrillButton =
        PlaceLinkPicture(tab, names::kSkrillButton, SupportPicture::SkrillDonate, place::kSkrillButton);
    tabs_.skrillLink = PlaceSignUpLink(tab, names::kSkrillLink, tr("Don't have Skrill Account? Click Here!"),
                                       settings_.value(setting_keys::kSkrillSignUp));
}

void Builder::fillOtherTab(QWidget* tab)
{
    // Has no web target at all: a click makes the page show the mobile number.
    tabs_.mobileOperatorLogo = PlaceLinkPicture(tab, names::kMobileOperatorLogo, SupportPicture::MobileOperatorLogo,
                                                place::kMobileOperatorLogo);
}

} // namespace

// The result is a set of plain pointers that own nothing. The widgets belong to `parent` through
// Qt's parent chain, so the pointers hold only as long as it does.
PaymentTabs PlacePaymentTabs(QWidget* parent, const ProgramSettings& settings, QRect geometry)
{
    PaymentTabs tabs;
    QTabWidget* pages = tabs.pages = Place(new QTabWidget(parent), names::kPaymentTabs, geometry);
    Builder builder(tabs, settings);
    builder.fillCoinTab(PlaceTab(pages, names::kCoinTab, Builder::tr("Bitcoin, Litecoin, Dogecoin")));
    builder.fillCoinPaymentsTab(PlaceTab(pages, names::kCoinPaymentsTab, Builder::tr("CoinPayments")));
    QWidget* payeer = PlaceTab(pages, names::kPayeerTab, Builder::tr("Payeer"));
    builder.fillPayeerTab(payeer);
    builder.fillSkrillTab(PlaceTab(pages, names::kSkrillTab, Builder::tr("Skrill")));
    builder.fillOtherTab(PlaceTab(pages, names::kOtherTab, Builder::tr("Other")));
    // A tab widget makes the first tab added to it the current one, so the third has to be chosen
    // explicitly after it was added.
    pages->setCurrentWidget(payeer);
    return tabs;
}

} // namespace tamsel::ui
