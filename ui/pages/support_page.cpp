/*
 * Builds the page that lists seven ways to support the program, with link pictures beside some
 * items and the payment tabs under the fourth. The items are laid out from top to bottom: each
 * create function takes the y to start at, and the first two return the y for the next. Links with
 * a fixed address carry it as their target and share one click handler, while the donation
 * pictures compose their address from the amount at the click. The constructor must create the
 * items before it connects the payment tabs, because tabs_ is filled on the way.
 */
#include "ui/pages/support_page.h"

#include "ui/caption_text.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/pages/support_page_names.h"
#include "ui/payment_addresses.h"
#include "ui/pictures/icons.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/setting_keys.h"
#include "ui/web_links.h"
#include "ui/widgets/amount_edit.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/link_controls.h"
#include "ui/widgets/palette_colour.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <utility>

namespace tamsel::ui {
namespace {

namespace names = support_page_names;

// Where each control stands. The items go down from the first, one pitch
// apart, with the payment tabs under the fourth; a picture beside an item
// stands `gap` pixels to the right of its caption.
namespace place {
constexpr QRect kHeading(0, 8, kPageSize.width(), 28);
// Items 1 to 3 stand at 48, 78 and 108, and the fourth at 138. Its tabs start at 138 + 22 = 160
// and take 170 pixels; with the gap of 6, items 5 to 7 follow at 336, 366 and 396, above the
// button at 455. A change to one height moves all that follows except this button.
constexpr int kFirstItemTop = 48;
constexpr int kItemPitch = 30;
constexpr int kDonateCaptionHeight = 22;
constexpr int kPaymentTabsHeight = 170;
constexpr int kPaymentTabsBottomGap = 6;
constexpr int kPictureHeight = 24;
constexpr QSize kDonationInfoButton(22, 22);
constexpr QRect kContributorListButton(kPageLeft, 455, kPageContentWidth, 34);

struct ItemPicture {
    int gap;
    int width;
};
constexpr ItemPicture kFacebookShare{12, 78};
// Counted from the caption, like every gap: the first picture's 12 + 78 and 8 pixels between the
// two pictures. It has to grow when that picture gets wider.
constexpr ItemPicture kTwitterTweet{98, 78};
constexpr ItemPicture kAlternativeTo{12, 110};
constexpr ItemPicture kFacebookLike{12, 70};
} // namespace place

constexpr int kDefaultAmount = 5;

// An item of the list, as wide as its caption.
QLabel* PlaceItem(QWidget* page, const char* name, const QString& caption, int y)
{
    QLabel* item = PlaceCaption(page, name, caption, {kPageLeft, y, 0, 0});
    item->setFont(TahomaFont(12));
    // The label is placed with no size and takes it from its text, so this must come after the
    // font is set. placeItemPicture relies on the resulting width.
    item->adjustSize();
    return item;
}

// Takes the whole text, whatever part of it is selected.
void CopyText(const QLineEdit* edit)
{
    QGuiApplication::clipboard()->setText(edit->text());
}

} // namespace

SupportPage::SupportPage(platform::Desktop& desktop, const ProgramSettings& settings, QWidget* parent)
    : QWidget(parent), desktop_(desktop), settings_(settings)
{
    setObjectName(QLatin1String(names::kPage));
    setMinimumSize(kPageSize);
    createHeading();
    createItems();
    createContributorButton();
    // Comes after createItems, which fills tabs_; before that its pointers are null and nothing
    // could be connected.
    connectPaymentTabs();
}

void SupportPage::createHeading()
{
    QLabel* heading = PlaceCaption(this, names::kHeading, tr("How to Support Us?"), place::kHeading);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(TahomaFont(20, true));
    SetColour(heading, kProgramGreen);
}

void SupportPage::createItems()
{
    int y = createPromotionItems(place::kFirstItemTop);
    y = createDonationItem(y);
    createClosingItems(y);
}

int SupportPage::createPromotionItems(int y)
{
    QLabel* promote =
        PlaceItem(this, names::kPromoteItem, tr("1. Promote Our Software on \"Facebook\" or \"Twitter\""), y);
    placeItemPicture(names::kFacebookShare, SupportPicture::FacebookShare, promote, place::kFacebookShare.gap,
                     place::kFacebookShare.width, setting_keys::kFacebookShare);
    placeItemPicture(names::kTwitterTweet, SupportPicture::TwitterTweet, promote, place::kTwitterTweet.gap,
                     place::kTwitterTweet.width, setting_keys::kTwitterTweet);
    y += place::kItemPitch;
    QLabel* like = PlaceItem(this, names::kLikeItem, tr("2. Like Our Software on \"AlternativeTo\""), y);
    placeItemPicture(names::kAlternativeTo, SupportPicture::AlternativeToBadge, like, place::kAlternativeTo.gap,
                     place::kAlternativeTo.width, setting_keys::kAlternativeTo);
    y += place::kItemPitch;
    PlaceItem(this, names::kReviewItem, tr("3. Review Our Software on your \"Blog or Website\""), y);
    // Returns the top of the next item, here 48 + 3 * 30 = 138.
    return y + place::kItemPitch;
}

int SupportPage::createDonationItem(int y)
{
    QLabel* donate = PlaceItem(this, names::kDonateItem, tr("4. Make a Donation"), y);
    // The bold font is wider than the one PlaceItem measured with, so the label has to be sized
    // again or its caption could be cut off.
    donate->setFont(TahomaFont(12, true));
    donate->adjustSize();
    SetColour(donate, kProgramGreen);
    const int tabsTop = y + place::kDonateCaptionHeight;
    createDonationPart(tabsTop);
    // The caption's height counts instead of the usual pitch, so that the tabs sit close under it:
    // for y 138 this gives 160 + 170 + 6 = 336.
    return tabsTop + place::kPaymentTabsHeight + place::kPaymentTabsBottomGap;
}

void SupportPage::createClosingItems(int y)
{
    QLabel* subscribe = PlaceItem(this, names::kSubscribeItem, tr("5. Subscribe to Our \"Facebook Fanpage\""), y);
    placeItemPicture(names::kFacebookLike, SupportPicture::FacebookLike, subscribe, place::kFacebookLike.gap,
                     place::kFacebookLike.width, setting_keys::kFacebookPage);
    y += place::kItemPitch;
    PlaceItem(this, names::kShareItem, tr("6. Share Our Software to Your Friends"), y);
    y += place::kItemPitch;
    PlaceItem(this, names::kKeepUsingItem, tr("7. Keep using Our Software"), y);
}

// A link picture beside an item's caption, level with its middle.
ClickLabel* SupportPage::placeItemPicture(const char* name, SupportPicture picture, QLabel* item, int gap, int width,
                                          const QString& targetKey)
{
    const int left = item->geometry().right() + gap;
    // QRect::center rounds down, and the 1 makes up for it. A caption 20 pixels high at 48 has its
    // centre at 57, so the picture starts at 57 - 12 + 1 = 46 and covers 46 to 69, two pixels
    // beyond the caption on either side.
    const int top = item->geometry().center().y() - place::kPictureHeight / 2 + 1;
    ClickLabel* link = PlaceLinkPicture(this, name, picture, {left, top, width, place::kPictureHeight});
    // The target is read from the settings when the page is built, not at the click.
    SetTarget(link, settings_.value(targetKey));
    connectLink(link);
    return link;
}

void SupportPage::createDonationPart(int top)
{
    const QRect tabsPlace(kPageLeft, top, kPageContentWidth, place::kPaymentTabsHeight);
    // Must come before the button below: siblings created later lie on top, and the button
    // overlaps the tabs' top right corner.
    tabs_ = PlacePaymentTabs(this, settings_, tabsPlace);
    // QRect::right is the last pixel inside the rectangle, so 1 is added to make the right edges
    // of button and tabs meet exactly.
    const QPoint infoPlace(tabsPlace.right() + 1 - place::kDonationInfoButton.width(), top);
    auto* info = Place(new QToolButton(this), names::kDonationInfoButton, {infoPlace, place::kDonationInfoButton});
    info->setIcon(IconOf(Picture::About));
    info->setIconSize({16, 16});
    info->setAutoRaise(true);
    info->setCursor(Qt::PointingHandCursor);
    info->setToolTip(tr("What is my Donation for?"));
    // The button stands on the row of the tabs: Tab reaches it after them,
    // before the contents of the tab shown.
    setTabOrder(tabs_.pages->tabBar(), info);
    connect(info, &QToolButton::clicked, this, &SupportPage::explainDonation);
}

void SupportPage::createContributorButton()
{
    QPushButton* button =
        PlaceGreenButton(this, names::kContributorListButton, tr("Contributor List"), place::kContributorListButton);
    // The page only passes the click on and opens no list itself.
    connect(button, &QPushButton::clicked, this, &SupportPage::contributorListRequested);
}

void SupportPage::connectPaymentTabs()
{
    // Each copy button with the box it copies from; a new box needs only another pair here.
    const std::pair<QPushButton*, QLineEdit*> copies[] = {{tabs_.copyBitcoin, tabs_.bitcoinAddress},
                                                          {tabs_.copyLitecoin, tabs_.litecoinAddress},
                                                          {tabs_.copyDogecoin, tabs_.dogecoinAddress},
                                                          {tabs_.copyPayeerAccount, tabs_.payeerAccount}};
    for (const auto& copy : copies) {
        QLineEdit* edit = copy.second;
        // The pointer is captured by value because `edit` and the array are gone when the click
        // comes. The text is read at the click.
        connect(copy.first, &QPushButton::clicked, this, [edit] { CopyText(edit); });
    }
    // These three have no target to open, so each gets a handler of its own and must stay out of
    // the list below.
    connect(tabs_.coinPaymentsButton, &ClickLabel::clicked, this, &SupportPage::openCoinPaymentsDonation);
    connect(tabs_.skrillButton, &ClickLabel::clicked, this, &SupportPage::openSkrillDonation);
    connect(tabs_.mobileOperatorLogo, &ClickLabel::clicked, this, &SupportPage::showMobileNumber);
    for (ClickLabel* link :
         {tabs_.coinWalletLink, tabs_.coinPaymentsLink, tabs_.payeerLogo, tabs_.payeerLink, tabs_.skrillLink})
        connectLink(link);
}

void SupportPage::connectLink(ClickLabel* link)
{
    // The target is looked up at the click, so a later SetTarget takes effect without connecting
    // again. window() is also asked then, when the page has long been put into its window.
    connect(link, &ClickLabel::clicked, this,
            [this, link] { OpenLinkTarget(desktop_.shell, window(), TargetOf(link)); });
}

QString SupportPage::donationAmountText(AmountEdit* amount)
{
    // An amount of zero is replaced in the box itself before the text is read, so that the user
    // sees the same 5 that goes into the address. Any other value is passed on as the box shows
    // it.
    if (amount->value() == 0)
        amount->setValue(kDefaultAmount);
    return amount->text();
}

void SupportPage::openCoinPaymentsDonation()
{
    // The address is put together anew for each click from the prefix in the settings and the
    // current amount, so nothing has to be updated while the user types.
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
    // Unlike the link targets, the number is read from the settings at each click.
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
