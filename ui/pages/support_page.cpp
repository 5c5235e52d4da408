#include "ui/pages/support_page.h"

#include "ui/widgets/amount_edit.h"
#include "ui/caption_text.h"
#include "ui/widgets/click_label.h"
#include "ui/fonts.h"
#include "ui/pictures/icons.h"
#include "ui/pages/payment_addresses.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/support_settings.h"
#include "ui/web_links.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace tamsel::ui {
namespace {

constexpr QSize kPageSize(585, 499);
constexpr int kLeft = 16;
constexpr int kContentWidth = 553;
constexpr int kItemPitch = 30;
constexpr int kItemCaptionHeight = 22;
constexpr int kTabsHeight = 170;
constexpr int kPictureHeight = 24;
constexpr int kDefaultAmount = 5;
const QColor kGreen(0, 128, 0);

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

void Colour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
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
    CreateHeading();
    CreateItems();
    CreateContributorButton();
    ConnectPaymentTabs();
}

void SupportPage::CreateHeading()
{
    auto* heading = new QLabel(this);
    heading->setObjectName("lblHowTo");
    heading->setGeometry(0, 8, kPageSize.width(), 28);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(TahomaFont(20, true));
    Colour(heading, kGreen);
    SetLabelCaption(heading, tr("How to Support Us?"));
}

void SupportPage::CreateItems()
{
    int y = CreatePromotionItems(48);
    y = CreateDonationItem(y);
    CreateClosingItems(y);
}

int SupportPage::CreatePromotionItems(int y)
{
    QLabel* promote = AddItem(this, "lblItem1", tr("1. Promote Our Software on \"Facebook\" or \"Twitter\""), y);
    ClickLabel* share =
        AddItemPicture("Image2", SupportPicture::FacebookShare, promote, 12, 78, support_keys::kFacebookShare);
    ClickLabel* tweet =
        AddItemPicture("Image5", SupportPicture::TwitterTweet, promote, 98, 78, support_keys::kTwitterTweet);
    for (ClickLabel* link : {share, tweet})
        connect(link, &ClickLabel::clicked, this, &SupportPage::VisitURL3);
    y += kItemPitch;
    QLabel* like = AddItem(this, "lblItem2", tr("2. Like Our Software on \"AlternativeTo\""), y);
    ClickLabel* badge =
        AddItemPicture("Image4", SupportPicture::AlternativeToBadge, like, 12, 110, support_keys::kAlternativeTo);
    connect(badge, &ClickLabel::clicked, this, &SupportPage::BClick2222);
    y += kItemPitch;
    AddItem(this, "lblItem3", tr("3. Review Our Software on your \"Blog or Website\""), y);
    return y + kItemPitch;
}

int SupportPage::CreateDonationItem(int y)
{
    QLabel* donate = AddItem(this, "lblItem4", tr("4. Make a Donation"), y);
    donate->setFont(TahomaFont(12, true));
    donate->adjustSize();
    Colour(donate, kGreen);
    const int tabsTop = y + kItemCaptionHeight;
    CreateDonationPart(tabsTop);
    return tabsTop + kTabsHeight + 6;
}

void SupportPage::CreateClosingItems(int y)
{
    QLabel* subscribe = AddItem(this, "lblItem5", tr("5. Subscribe to Our \"Facebook Fanpage\""), y);
    ClickLabel* fanpage =
        AddItemPicture("Image3", SupportPicture::FacebookLike, subscribe, 12, 70, support_keys::kFacebookPage);
    connect(fanpage, &ClickLabel::clicked, this, &SupportPage::VisitURL3);
    y += kItemPitch;
    AddItem(this, "lblItem6", tr("6. Share Our Software to Your Friends"), y);
    y += kItemPitch;
    AddItem(this, "lblItem7", tr("7. Keep using Our Software"), y);
}

// A link picture `x` pixels to the right of an item's caption.
ClickLabel* SupportPage::AddItemPicture(const char* name, SupportPicture picture, QLabel* item, int x, int width,
                                        const QString& targetKey)
{
    const int left = item->geometry().right() + x;
    const int top = item->geometry().center().y() - kPictureHeight / 2 + 1;
    ClickLabel* link = CreateLinkPicture(this, name, picture, {left, top, width, kPictureHeight});
    SetTarget(link, settings_.Value(targetKey));
    return link;
}

void SupportPage::CreateDonationPart(int top)
{
    tabs_ = CreatePaymentTabs(this, settings_);
    tabs_.PageControl3->setGeometry(kLeft, top, kContentWidth, kTabsHeight);
    auto* info = new QToolButton(this);
    info->setObjectName("btnDInfo");
    info->setIcon(IconOf(Picture::About));
    info->setIconSize({16, 16});
    info->setAutoRaise(true);
    info->setCursor(Qt::PointingHandCursor);
    info->setToolTip(tr("What is my Donation for?"));
    info->setGeometry(kLeft + kContentWidth - 22, top, 22, 22);
    connect(info, &QToolButton::clicked, this, &SupportPage::btnDInfoClick);
}

void SupportPage::CreateContributorButton()
{
    auto* button = new QPushButton(tr("Contributor List"), this);
    button->setObjectName("sBitBtn1");
    button->setIcon(IconOf(Picture::Support));
    button->setGeometry(kLeft, 455, kContentWidth, 34);
    connect(button, &QPushButton::clicked, this, &SupportPage::sBitBtn1Click);
}

void SupportPage::ConnectPaymentTabs()
{
    connect(tabs_.subBTC, &QPushButton::clicked, this, &SupportPage::subBTCClick22);
    connect(tabs_.subLTC, &QPushButton::clicked, this, &SupportPage::subLTCClick22);
    connect(tabs_.subDOGE, &QPushButton::clicked, this, &SupportPage::subDOGEClick22);
    connect(tabs_.sBitBtn5, &QPushButton::clicked, this, &SupportPage::sBitBtn5Click);
    connect(tabs_.imgCP, &ClickLabel::clicked, this, &SupportPage::imgCPClick);
    connect(tabs_.btnSkrill, &ClickLabel::clicked, this, &SupportPage::btnSkrillClick);
    connect(tabs_.Image7, &ClickLabel::clicked, this, &SupportPage::DonateTri);
    for (ClickLabel* link :
         {tabs_.coinWalletLink, tabs_.coinPaymentsLink, tabs_.Image6, tabs_.payeerLink, tabs_.skrillLink})
        connect(link, &ClickLabel::clicked, this, &SupportPage::VisitURL3);
}

void SupportPage::VisitURL3()
{
    OpenLinkTarget(desktop_.shell, window(), TargetOf(sender()), platform::ShowMode::Normal);
}

void SupportPage::BClick2222()
{
    OpenLinkTarget(desktop_.shell, window(), TargetOf(sender()), platform::ShowMode::Show);
}

void SupportPage::subBTCClick22()
{
    CopyText(tabs_.suBTC);
}

void SupportPage::subLTCClick22()
{
    CopyText(tabs_.suLTC);
}

void SupportPage::subDOGEClick22()
{
    CopyText(tabs_.suDOGE);
}

void SupportPage::sBitBtn5Click()
{
    CopyText(tabs_.Payeer_AN);
}

QString SupportPage::DonationAmountText(AmountEdit* amount)
{
    if (amount->Value() == 0)
        amount->SetValue(kDefaultAmount);
    return amount->text();
}

void SupportPage::imgCPClick()
{
    const QString address =
        CoinPaymentsAddress(settings_.Value(support_keys::kCoinPaymentsPrefix), DonationAmountText(tabs_.amCP));
    OpenLinkTarget(desktop_.shell, window(), address, platform::ShowMode::Show);
}

void SupportPage::btnSkrillClick()
{
    const QString address =
        SkrillAddress(settings_.Value(support_keys::kSkrillPrefix), DonationAmountText(tabs_.amSkrill));
    OpenLinkTarget(desktop_.shell, window(), address, platform::ShowMode::Show);
}

void SupportPage::DonateTri()
{
    desktop_.messageBoxes.Input(window(), tr("Support Us"),
                                tr("If you live in \"Indonesia\" and want to support our Software Development.\r\r"
                                   "You can send a Donation to Our \"Tri\" Modem Number :"),
                                settings_.Value(support_keys::kMobileNumber));
}

void SupportPage::btnDInfoClick()
{
    const QString text =
        tr("Your Donation will be used to :\r\r1. Keep our Software Development going\r\r2. Buy our own Domain && "
           "Web Hosting\r( Currently We still using Subdomain && Free Webhosting\rwhich can be Suspended anytime "
           ")\r\r3. Save our Company from Collapsed\r( Our funds was limited, and our Company maybe will be "
           "Collapsed\rwhen We run out of Money, Sooner or Later )");
    desktop_.messageBoxes.Information(window(), ShownCaption(text));
}

void SupportPage::sBitBtn1Click()
{
    emit contributorListRequested();
}

} // namespace tamsel::ui
