#include "ui/pages/support_page.h"

#include "ui/caption_text.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/payment_addresses.h"
#include "ui/pictures/icons.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/setting_keys.h"
#include "ui/web_links.h"
#include "ui/widgets/amount_edit.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/green_button.h"
#include "ui/widgets/palette_colour.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <utility>

namespace tamsel::ui {
namespace {

constexpr int kLeft = kPageLeft;
constexpr int kContentWidth = kPageContentWidth;
constexpr int kItemPitch = 30;
constexpr int kItemCaptionHeight = 22;
constexpr int kTabsHeight = 170;
constexpr int kPictureHeight = 24;
constexpr int kDefaultAmount = 5;

QLabel* AddItem(QWidget* page, const char* name, const QString& caption, int y)
{
    auto* item = new QLabel(page);
    item->setObjectName(name);
    item->setFont(TahomaFont(12));
    item->move(kLeft, y);
    SetLabelCaption(item, caption);
    item->adjustSize();
    return item;
}

void CopyText(const QLineEdit* edit)
{
    QGuiApplication::clipboard()->setText(edit->text());
}

} // namespace

SupportPage::SupportPage(platform::Desktop& desktop, const ProgramSettings& settings, QWidget* parent)
    : QWidget(parent), desktop_(desktop), settings_(settings)
{
    setObjectName("shtSU");
    setMinimumSize(kPageSize);
    createHeading();
    createItems();
    createContributorButton();
    connectPaymentTabs();
}

void SupportPage::createHeading()
{
    auto* heading = new QLabel(this);
    heading->setObjectName("lblHowTo");
    heading->setGeometry(0, 8, kPageSize.width(), 28);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(TahomaFont(20, true));
    SetColour(heading, kProgramGreen);
    SetLabelCaption(heading, tr("How to Support Us?"));
}

void SupportPage::createItems()
{
    int y = createPromotionItems(48);
    y = createDonationItem(y);
    createClosingItems(y);
}

int SupportPage::createPromotionItems(int y)
{
    QLabel* promote = AddItem(this, "lblItem1", tr("1. Promote Our Software on \"Facebook\" or \"Twitter\""), y);
    addItemPicture("Image2", SupportPicture::FacebookShare, promote, 12, 78, setting_keys::kFacebookShare);
    addItemPicture("Image5", SupportPicture::TwitterTweet, promote, 98, 78, setting_keys::kTwitterTweet);
    y += kItemPitch;
    QLabel* like = AddItem(this, "lblItem2", tr("2. Like Our Software on \"AlternativeTo\""), y);
    addItemPicture("Image4", SupportPicture::AlternativeToBadge, like, 12, 110, setting_keys::kAlternativeTo);
    y += kItemPitch;
    AddItem(this, "lblItem3", tr("3. Review Our Software on your \"Blog or Website\""), y);
    return y + kItemPitch;
}

int SupportPage::createDonationItem(int y)
{
    QLabel* donate = AddItem(this, "lblItem4", tr("4. Make a Donation"), y);
    donate->setFont(TahomaFont(12, true));
    donate->adjustSize();
    SetColour(donate, kProgramGreen);
    const int tabsTop = y + kItemCaptionHeight;
    createDonationPart(tabsTop);
    return tabsTop + kTabsHeight + 6;
}

void SupportPage::createClosingItems(int y)
{
    QLabel* subscribe = AddItem(this, "lblItem5", tr("5. Subscribe to Our \"Facebook Fanpage\""), y);
    addItemPicture("Image3", SupportPicture::FacebookLike, subscribe, 12, 70, setting_keys::kFacebookPage);
    y += kItemPitch;
    AddItem(this, "lblItem6", tr("6. Share Our Software to Your Friends"), y);
    y += kItemPitch;
    AddItem(this, "lblItem7", tr("7. Keep using Our Software"), y);
}

// A link picture `x` pixels to the right of an item's caption.
ClickLabel* SupportPage::addItemPicture(const char* name, SupportPicture picture, QLabel* item, int x, int width,
                                        const QString& targetKey)
{
    const int left = item->geometry().right() + x;
    const int top = item->geometry().center().y() - kPictureHeight / 2 + 1;
    ClickLabel* link = CreateLinkPicture(this, name, picture, {left, top, width, kPictureHeight});
    SetTarget(link, settings_.value(targetKey));
    connectLink(link);
    return link;
}

void SupportPage::createDonationPart(int top)
{
    tabs_ = CreatePaymentTabs(this, settings_);
    tabs_.pages->setGeometry(kLeft, top, kContentWidth, kTabsHeight);
    auto* info = new QToolButton(this);
    info->setObjectName("btnDInfo");
    info->setIcon(IconOf(Picture::About));
    info->setIconSize({16, 16});
    info->setAutoRaise(true);
    info->setCursor(Qt::PointingHandCursor);
    info->setToolTip(tr("What is my Donation for?"));
    info->setGeometry(kLeft + kContentWidth - 22, top, 22, 22);
    connect(info, &QToolButton::clicked, this, &SupportPage::explainDonation);
}

void SupportPage::createContributorButton()
{
    auto* button = new QPushButton(tr("Contributor List"), this);
    button->setObjectName("sBitBtn1");
    button->setGeometry(kLeft, 455, kContentWidth, 34);
    MakeGreen(button);
    connect(button, &QPushButton::clicked, this, &SupportPage::contributorListRequested);
}

void SupportPage::connectPaymentTabs()
{
    const std::pair<QPushButton*, QLineEdit*> copies[] = {{tabs_.copyBitcoin, tabs_.bitcoinAddress},
                                                          {tabs_.copyLitecoin, tabs_.litecoinAddress},
                                                          {tabs_.copyDogecoin, tabs_.dogecoinAddress},
                                                          {tabs_.copyPayeerAccount, tabs_.payeerAccount}};
    for (const auto& copy : copies) {
        QLineEdit* edit = copy.second;
        connect(copy.first, &QPushButton::clicked, this, [edit] { CopyText(edit); });
    }
    connect(tabs_.coinPaymentsButton, &ClickLabel::clicked, this, &SupportPage::openCoinPaymentsDonation);
    connect(tabs_.skrillButton, &ClickLabel::clicked, this, &SupportPage::openSkrillDonation);
    connect(tabs_.mobileOperatorLogo, &ClickLabel::clicked, this, &SupportPage::showMobileNumber);
    for (ClickLabel* link :
         {tabs_.coinWalletLink, tabs_.coinPaymentsLink, tabs_.payeerLogo, tabs_.payeerLink, tabs_.skrillLink})
        connectLink(link);
}

void SupportPage::connectLink(ClickLabel* link)
{
    connect(link, &ClickLabel::clicked, this,
            [this, link] { OpenLinkTarget(desktop_.shell, window(), TargetOf(link)); });
}

QString SupportPage::donationAmountText(AmountEdit* amount)
{
    if (amount->value() == 0)
        amount->setValue(kDefaultAmount);
    return amount->text();
}

void SupportPage::openCoinPaymentsDonation()
{
    const QString address = CoinPaymentsAddress(settings_.value(setting_keys::kCoinPaymentsPrefix),
                                                donationAmountText(tabs_.coinPaymentsAmount));
    OpenLinkTarget(desktop_.shell, window(), address);
}

void SupportPage::openSkrillDonation()
{
    const QString address =
        SkrillAddress(settings_.value(setting_keys::kSkrillPrefix), donationAmountText(tabs_.skrillAmount));
    OpenLinkTarget(desktop_.shell, window(), address);
}

void SupportPage::showMobileNumber()
{
    desktop_.messageBoxes.Input(window(), tr("Support Us"),
                                tr("If you live in \"Indonesia\" and want to support our Software Development.\r\r"
                                   "You can send a Donation to Our \"Tri\" Modem Number :"),
                                settings_.value(setting_keys::kMobileNumber));
}

void SupportPage::explainDonation()
{
    const QString text =
        tr("Your Donation will be used to :\r\r1. Keep our Software Development going\r\r2. Buy our own Domain && "
           "Web Hosting\r( Currently We still using Subdomain && Free Webhosting\rwhich can be Suspended anytime "
           ")\r\r3. Save our Company from Collapsed\r( Our funds was limited, and our Company maybe will be "
           "Collapsed\rwhen We run out of Money, Sooner or Later )");
    desktop_.messageBoxes.Information(window(), ShownCaption(text));
}

} // namespace tamsel::ui
