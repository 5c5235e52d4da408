#include "ui/dialogs/donate_dialog.h"

#include "ui/caption_text.h"
#include "ui/colours.h"
#include "ui/dialogs/fixed_dialog.h"
#include "ui/fonts.h"
#include "ui/pictures/icons.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/setting_keys.h"
#include "ui/settings/show_at_start.h"
#include "ui/web_links.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/palette_colour.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tamsel::ui {
namespace {

constexpr QSize kClientSize(422, 288);
constexpr QRect kTextPart(0, 0, 422, 153);
constexpr QRect kActionPart(0, 153, 422, 105);

void AddOutline(QWidget* dialog, const QRect& area)
{
    auto* frame = new QFrame(dialog);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(area);
    SetColour(frame, kSilver);
}

QString ReplacePlaceholder(QString text, const QString& name)
{
    return text.replace("%s", name);
}

} // namespace

DonateDialog::DonateDialog(platform::Desktop& desktop, const ProgramSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      desktop_(desktop), settings_(settings)
{
    SetUpFixedDialog(this, "frmDonate", tr("Support \"%s\""), kClientSize);
    setWindowIcon(IconOf(Picture::Donate));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    AddOutline(this, kTextPart);
    AddOutline(this, kActionPart);
    createTextPart();
    createActionPart();
    createBottomRow();
    CentreOnScreen(this);
}

void DonateDialog::createTextPart()
{
    headline_ = CreateCaptionLabel(this, "Label11", tr("Support \"%s\" Development"), {12, 10, 398, 24});
    headline_->setFont(TahomaFont(15, true));
    headline_->setAlignment(Qt::AlignCenter);
    SetColour(headline_, kHeadlineBlue);
    invitation_ =
        CreateCaptionLabel(this, "Label1",
                           tr("If you like our software and want to say thanks, you can promote our software via "
                              "Facebook, Twitter, etc or make a donation via Bitcoin."),
                           {18, 42, 386, 48});
    invitation_->setWordWrap(true);
    invitation_->setFont(TahomaFont(12));
    QLabel* appreciation = CreateCaptionLabel(
        this, "Label4", tr("Your support && contributions are greatly appreciated!"), {18, 96, 386, 18});
    appreciation->setFont(TahomaFont(12));
    QLabel* thanks = CreateCaptionLabel(this, "Label2", tr("Thanks!"), {18, 122, 386, 18});
    thanks->setFont(TahomaFont(12, true));
}

void DonateDialog::createActionPart()
{
    ClickLabel* facebookLike = CreateLinkPicture(this, "FB28", SupportPicture::FacebookLike, {90, 166, 70, 24});
    SetTarget(facebookLike, settings_.value(setting_keys::kFacebookPage));
    connectLink(facebookLike);
    ClickLabel* facebookShare = CreateLinkPicture(this, "Image2", SupportPicture::FacebookShare, {168, 166, 78, 24});
    SetTarget(facebookShare, settings_.value(setting_keys::kFacebookShare));
    connectLink(facebookShare);
    ClickLabel* twitterTweet = CreateLinkPicture(this, "Image3", SupportPicture::TwitterTweet, {254, 166, 78, 24});
    SetTarget(twitterTweet, settings_.value(setting_keys::kTwitterTweet));
    connectLink(twitterTweet);
    ClickLabel* bitcoinDonate = CreateLinkPicture(this, "Image4", SupportPicture::BitcoinDonate, {131, 198, 160, 32});
    connect(bitcoinDonate, &ClickLabel::clicked, this, &DonateDialog::showBitcoinAddress);
    ClickLabel* walletLink =
        CreateLinkLabel(this, "Label3", tr("Don't have BitCoin Wallet? Click Here!"), kWalletOrange);
    // As wide as its text, so that its focus frame hugs the words.
    walletLink->adjustSize();
    walletLink->move((kClientSize.width() - walletLink->width()) / 2, 236);
    SetTarget(walletLink, settings_.value(setting_keys::kCoinWalletSignUp));
    connectLink(walletLink);
}

void DonateDialog::createBottomRow()
{
    showAtStart_ = new QCheckBox(tr("Show this dialog when \"%s\" starts"), this);
    showAtStart_->setObjectName("chkShow");
    showAtStart_->setGeometry(10, 263, 248, 20);
    showAtStart_->setChecked(true);
    donateButton_ = new QPushButton(tr("Donate"), this);
    donateButton_->setObjectName("Button2");
    donateButton_->setGeometry(262, 261, 75, 24);
    donateButton_->setDefault(true);
    auto* closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName("Button1");
    closeButton->setGeometry(341, 261, 75, 24);
    connect(donateButton_, &QPushButton::clicked, this, &DonateDialog::openSupportPage);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Tab follows the row from the left; the dialog still opens on Donate.
    donateButton_->setFocus();
}

void DonateDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        putProductNameIn();
    QDialog::showEvent(event);
}

// Escape would reject the dialog; here it does nothing.
void DonateDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Every way of closing passes through here: Close, the close box, accept().
void DonateDialog::done(int result)
{
    storeShowAtStart();
    QDialog::done(result);
}

void DonateDialog::putProductNameIn()
{
    productName_ = EscapeAmpersands(productName_);
    setWindowTitle(ReplacePlaceholder(windowTitle(), productName_).replace("&&", "&"));
    for (QLabel* label : {invitation_, headline_})
        SetLabelCaption(label, ReplacePlaceholder(LabelCaption(label), productName_));
    showAtStart_->setText(ReplacePlaceholder(showAtStart_->text(), productName_));
    const ShowAtStart stored = ReadShowAtStart(desktop_.userStrings, productNumber_);
    if (stored.Error)
        desktop_.messageBoxes.Error(this, *stored.Error);
    else
        showAtStart_->setChecked(stored.Show);
}

void DonateDialog::storeShowAtStart()
{
    if (productNumber_ == 0)
        return;
    const QString valueName = ShowAtStartValueName(productNumber_).left(2);
    platform::UserStrings& strings = desktop_.userStrings;
    const bool stored = strings.CreateKey(setting_keys::kProgramKeyPath) &&
                        strings.CreateKey(setting_keys::kSupportKeyPath) &&
                        strings.Write(setting_keys::kSupportKeyPath, valueName, showAtStart_->isChecked() ? "1" : "0");
    if (!stored)
        desktop_.messageBoxes.Error(this, tr("Error creating system registry entry"));
}

void DonateDialog::connectLink(ClickLabel* link)
{
    connect(link, &ClickLabel::clicked, this, [this, link] { OpenLinkTarget(desktop_.shell, this, TargetOf(link)); });
}

void DonateDialog::showBitcoinAddress()
{
    desktop_.messageBoxes.Input(this, tr("Support Us"),
                                tr("If you want to Support Our Software Development, you can Send a Donation to Our "
                                   "BitCoin Address\r\rThanks!"),
                                settings_.value(setting_keys::kBitcoinAddress));
}

void DonateDialog::openSupportPage()
{
    OpenLinkTarget(desktop_.shell, this, settings_.value(setting_keys::kSupportPage));
}

void RunDonateDialog(QWidget* owner, platform::Desktop& desktop, const QString& productName, int productNumber)
{
    const ProgramSettings settings(desktop.folders.ProgramFolder());
    DonateDialog dialog(desktop, settings, owner);
    dialog.setProductName(productName);
    dialog.setProductNumber(productNumber);
    dialog.exec();
}

} // namespace tamsel::ui
