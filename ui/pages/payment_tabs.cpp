#include "ui/pages/payment_tabs.h"

#include "ui/caption_text.h"
#include "ui/pictures/icons.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/setting_keys.h"
#include "ui/web_links.h"
#include "ui/widgets/amount_edit.h"
#include "ui/widgets/click_label.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tamsel::ui {
namespace {

constexpr int kLinkY = 112;
constexpr int kStartAmount = 5;

QWidget* AddTab(QTabWidget* tabs, const char* name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    tabs->addTab(page, caption);
    return page;
}

QLineEdit* AddReadOnlyEdit(QWidget* tab, const char* name, const QString& text, const QRect& place)
{
    auto* edit = new QLineEdit(text, tab);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setGeometry(place);
    edit->setCursorPosition(0);
    return edit;
}

ClickLabel* AddSignUpLink(QWidget* tab, const char* name, const QString& caption, const QString& target)
{
    ClickLabel* link = CreateLinkLabel(tab, name, caption);
    link->move(12, kLinkY);
    link->adjustSize();
    SetTarget(link, target);
    return link;
}

// Builds the tabs one by one; a class only so that its texts are translatable.
class Builder {
    Q_DECLARE_TR_FUNCTIONS(PaymentTabs)
public:
    Builder(PaymentTabs& tabs, const ProgramSettings& settings) : tabs_(tabs), settings_(settings) {}

    void fillCoinTab(QWidget* tab);
    void fillCoinPaymentsTab(QWidget* tab);
    void fillPayeerTab(QWidget* tab);
    void fillSkrillTab(QWidget* tab);
    void fillOtherTab(QWidget* tab);

private:
    QPushButton* addCopyButton(QWidget* tab, const char* name, const QRect& place);
    AmountEdit* addAmountRow(QWidget* tab, const char* name);

    PaymentTabs& tabs_;
    const ProgramSettings& settings_;
};

QPushButton* Builder::addCopyButton(QWidget* tab, const char* name, const QRect& place)
{
    auto* button = new QPushButton(tr("Copy"), tab);
    button->setObjectName(name);
    button->setIcon(IconOf(Picture::Copy));
    button->setGeometry(place);
    return button;
}

AmountEdit* Builder::addAmountRow(QWidget* tab, const char* name)
{
    CreateCaptionLabel(tab, nullptr, tr("Donation Amount ($) :"), {12, 30, 140, 20});
    auto* amount = new AmountEdit(tab);
    amount->setObjectName(name);
    amount->setGeometry(156, 29, 80, 22);
    amount->setValue(kStartAmount);
    return amount;
}

void Builder::fillCoinTab(QWidget* tab)
{
    struct Row {
        QString caption;
        const char* edit;
        QString key;
        const char* button;
        QLineEdit*& editSlot;
        QPushButton*& buttonSlot;
    };
    const Row rows[] = {
        {tr("Bitcoin :"), "suBTC", setting_keys::kBitcoinAddress, "subBTC", tabs_.bitcoinAddress, tabs_.copyBitcoin},
        {tr("Litecoin :"), "suLTC", setting_keys::kLitecoinAddress, "subLTC", tabs_.litecoinAddress,
         tabs_.copyLitecoin},
        {tr("Dogecoin :"), "suDOGE", setting_keys::kDogecoinAddress, "subDOGE", tabs_.dogecoinAddress,
         tabs_.copyDogecoin},
    };
    int y = 12;
    for (const Row& row : rows) {
        CreateCaptionLabel(tab, nullptr, row.caption, {12, y + 2, 70, 20});
        row.editSlot = AddReadOnlyEdit(tab, row.edit, settings_.value(row.key), {86, y, 350, 22});
        row.buttonSlot = addCopyButton(tab, row.button, {444, y - 1, 86, 24});
        y += 30;
    }
    tabs_.coinWalletLink =
        AddSignUpLink(tab, "lnkCoinWallet", tr("Don't have Bitcoin, Litecoin or Dogecoin Wallet? Click Here!"),
                      settings_.value(setting_keys::kCoinWalletSignUp));
}

void Builder::fillCoinPaymentsTab(QWidget* tab)
{
    tabs_.coinPaymentsAmount = addAmountRow(tab, "amCP");
    tabs_.coinPaymentsButton = CreateLinkPicture(tab, "imgCP", SupportPicture::CoinPaymentsDonate, {300, 16, 140, 46});
    tabs_.coinPaymentsLink = AddSignUpLink(tab, "lnkCoinPayments", tr("Don't have CoinPayments Account? Click Here!"),
                                           settings_.value(setting_keys::kCoinPaymentsSignUp));
}

void Builder::fillPayeerTab(QWidget* tab)
{
    QLabel* thanks = CreateCaptionLabel(
        tab, nullptr, tr("If you like Our Software && want to say thanks, You can Donate to Our Payeer Account :"),
        {12, 10, 520, 20});
    thanks->setObjectName("lblPayeer");
    CreateCaptionLabel(tab, nullptr, tr("Account Number :"), {12, 50, 110, 20});
    tabs_.payeerAccount =
        AddReadOnlyEdit(tab, "Payeer_AN", settings_.value(setting_keys::kPayeerAccount), {124, 48, 160, 22});
    tabs_.copyPayeerAccount = addCopyButton(tab, "sBitBtn5", {292, 47, 86, 24});
    tabs_.payeerLogo = CreateLinkPicture(tab, "Image6", SupportPicture::PayeerLogo, {404, 42, 120, 34});
    SetTarget(tabs_.payeerLogo, settings_.value(setting_keys::kPayeerHome));
    tabs_.payeerLink = AddSignUpLink(tab, "lnkPayeer", tr("Don't have Payeer Account? Click Here!"),
                                     settings_.value(setting_keys::kPayeerSignUp));
}

void Builder::fillSkrillTab(QWidget* tab)
{
    tabs_.skrillAmount = addAmountRow(tab, "amSkrill");
    tabs_.skrillButton = CreateLinkPicture(tab, "btnSkrill", SupportPicture::SkrillDonate, {300, 16, 140, 46});
    tabs_.skrillLink = AddSignUpLink(tab, "lnkSkrill", tr("Don't have Skrill Account? Click Here!"),
                                     settings_.value(setting_keys::kSkrillSignUp));
}

void Builder::fillOtherTab(QWidget* tab)
{
    tabs_.mobileOperatorLogo = CreateLinkPicture(tab, "Image7", SupportPicture::MobileOperatorLogo, {214, 34, 120, 56});
}

} // namespace

PaymentTabs CreatePaymentTabs(QWidget* parent, const ProgramSettings& settings)
{
    PaymentTabs tabs;
    QTabWidget* pages = tabs.pages = new QTabWidget(parent);
    pages->setObjectName("PageControl3");
    Builder builder(tabs, settings);
    builder.fillCoinTab(AddTab(pages, "tsCoins", Builder::tr("Bitcoin, Litecoin, Dogecoin")));
    builder.fillCoinPaymentsTab(AddTab(pages, "tsCoinPayments", Builder::tr("CoinPayments")));
    QWidget* payeer = AddTab(pages, "tsPayeer", Builder::tr("Payeer"));
    builder.fillPayeerTab(payeer);
    builder.fillSkrillTab(AddTab(pages, "tsSkrill", Builder::tr("Skrill")));
    builder.fillOtherTab(AddTab(pages, "tsOther", Builder::tr("Other")));
    pages->setCurrentWidget(payeer);
    return tabs;
}

} // namespace tamsel::ui
