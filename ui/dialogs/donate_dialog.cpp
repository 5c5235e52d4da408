/*
 * Shows a fixed-size window with links for promoting or funding a product and a box that decides
 * whether it appears at start. The captions are built with a "%s" in them, since the product name
 * and number arrive through setters after construction; showEvent fills the name in and reads the
 * stored choice. Closing runs through done, which writes the choice back. The links take their
 * targets from the program settings, and the two references the dialog holds must outlive it.
 */
#include "ui/dialogs/donate_dialog.h"

#include "ui/caption_text.h"
#include "ui/colours.h"
#include "ui/dialogs/donate_dialog_names.h"
#include "ui/dialogs/fixed_dialog.h"
#include "ui/fonts.h"
#include "ui/pictures/icons.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/setting_keys.h"
#include "ui/settings/show_at_start.h"
#include "ui/web_links.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/link_controls.h"
#include "ui/widgets/palette_colour.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tamsel::ui {
namespace {

namespace names = donate_dialog_names;

constexpr QSize kClientSize(422, 288);

// Where each control stands. The wallet link is centred across the dialog
// at its height.
namespace place {
// The two outlined parts stack without a gap: 153 + 105 = 258. The remaining 30 pixels of the
// client height of 288 hold the bottom row.
constexpr QRect kTextPart(0, 0, 422, 153);
constexpr QRect kActionPart(0, 153, 422, 105);
constexpr QRect kHeadline(12, 10, 398, 24);
constexpr QRect kInvitation(18, 42, 386, 48);
constexpr QRect kAppreciation(18, 96, 386, 18);
constexpr QRect kThanks(18, 122, 386, 18);
constexpr QRect kFacebookLike(90, 166, 70, 24);
constexpr QRect kFacebookShare(168, 166, 78, 24);
constexpr QRect kTwitterTweet(254, 166, 78, 24);
constexpr QRect kBitcoinDonate(131, 198, 160, 32);
constexpr int kWalletLinkY = 236;
constexpr QRect kShowAtStart(10, 263, 248, 20);
constexpr QRect kDonateButton(262, 261, 75, 24);
constexpr QRect kCloseButton(341, 261, 75, 24);
} // namespace place

// Outlines are decoration that nobody looks up, so they get no object name. The dialog is their
// parent and deletes them.
void PlaceOutline(QWidget* dialog, QRect area)
{
    auto* frame = Place(new QFrame(dialog), nullptr, area);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetColour(frame, kSilver);
}

// Takes the text by value, so the replacement works on a copy. Each "%s" is replaced, and a text
// without one comes back unchanged.
QString ReplacePlaceholder(QString text, const QString& name)
{
    return text.replace("%s", name);
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons, so that just the title and the close
// box named here are asked for.
DonateDialog::DonateDialog(platform::Desktop& desktop, const ProgramSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      desktop_(desktop), settings_(settings)
{
    // The title keeps its "%s" until the dialog is shown; putProductNameIn replaces it.
    SetUpFixedDialog(this, names::kDialog, tr("Support \"%s\""), kClientSize);
    setWindowIcon(IconOf(Picture::Donate));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The outlines are created before the controls because later siblings lie on top; created
    // last, they would cover the links and take their clicks.
    PlaceOutline(this, place::kTextPart);
    PlaceOutline(this, place::kActionPart);
    createTextPart();
    createActionPart();
    createBottomRow();
    // Centring works from the window's size, which SetUpFixedDialog has fixed above.
    CentreOnScreen(this);
}

void DonateDialog::createTextPart()
{
    // The headline and the invitation are kept in members because putProductNameIn goes over their
    // text again. The other two labels keep the text they get here.
    headline_ = PlaceCaption(this, names::kHeadline, tr("Support \"%s\" Development"), place::kHeadline);
    headline_->setFont(SizedFont(15, true));
    headline_->setAlignment(Qt::AlignCenter);
    SetColour(headline_, kHeadlineBlue);
    invitation_ = PlaceCaption(this, names::kInvitation,
                               tr("If you like our software and want to say thanks, you can promote our software via "
                                  "Facebook, Twitter, etc or make a donation via Bitcoin."),
                               place::kInvitation);
    invitation_->setWordWrap(true);
    invitation_->setFont(SizedFont(12));
    QLabel* appreciation = PlaceCaption(
        this, names::kAppreciation, tr("Your support && contributions are greatly appreciated!"), place::kAppreciation);
    appreciation->setFont(SizedFont(12));
    QLabel* thanks = PlaceCaption(this, names::kThanks, tr("Thanks!"), place::kThanks);
    thanks->setFont(SizedFont(12, true));
}

void DonateDialog::createActionPart()
{
    ClickLabel* facebookLike =
        PlaceLinkPicture(this, names::kFacebookLike, SupportPicture::FacebookLike, place::kFacebookLike);
    // The target travels with the label and is looked up at the click, so one handler serves all
    // links that open a page.
    SetTarget(facebookLike, settings_.value(setting_keys::kFacebookPage));
    connectLink(facebookLike);
    ClickLabel* facebookShare =
        PlaceLinkPicture(this, names::kFacebookShare, SupportPicture::FacebookShare, place::kFacebookShare);
    SetTarget(facebookShare, settings_.value(setting_keys::kFacebookShare));
    connectLink(facebookShare);
    ClickLabel* twitterTweet =
        PlaceLinkPicture(this, names::kTwitterTweet, SupportPicture::TwitterTweet, place::kTwitterTweet);
    SetTarget(twitterTweet, settings_.value(setting_keys::kTwitterTweet));
    connectLink(twitterTweet);
    ClickLabel* bitcoinDonate =
        PlaceLinkPicture(this, names::kBitcoinDonate, SupportPicture::BitcoinDonate, place::kBitcoinDonate);
    // This picture carries no target: it shows the address in a box instead of opening a page, so
    // it bypasses connectLink.
    connect(bitcoinDonate, &ClickLabel::clicked, this, &DonateDialog::showBitcoinAddress);
    // As wide as its text, so that its focus frame hugs the words.
    ClickLabel* walletLink = PlaceLink(this, names::kWalletLink, tr("Don't have BitCoin Wallet? Click Here!"),
                                       {0, place::kWalletLinkY}, kWalletOrange);
    // The width is known only once the label exists, so it is created at x = 0 and moved
    // afterwards. A link 200 pixels wide lands at (422 - 200) / 2 = 111.
    walletLink->move((kClientSize.width() - walletLink->width()) / 2, walletLink->y());
    SetTarget(walletLink, settings_.value(setting_keys::kCoinWalletSignUp));
    connectLink(walletLink);
}

void DonateDialog::createBottomRow()
{
    showAtStart_ =
        Place(new QCheckBox(tr("Show this dialog when \"%s\" starts"), this), names::kShowAtStart, place::kShowAtStart);
    // Ticked until the stored choice is read on showing; if reading fails, the tick stays.
    showAtStart_->setChecked(true);
    donateButton_ = Place(new QPushButton(tr("Donate"), this), names::kDonateButton, place::kDonateButton);
    donateButton_->setDefault(true);
    auto* closeButton = Place(new QPushButton(tr("Close"), this), names::kCloseButton, place::kCloseButton);
    connect(donateButton_, &QPushButton::clicked, this, &DonateDialog::openSupportPage);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Tab follows the row from the left; the dialog still opens on Donate.
    donateButton_->setFocus();
}

void DonateDialog::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Reading the stored choice again then would overwrite a tick the user has just
    // changed.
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
    // Other keys must reach QDialog, which makes Enter press the default button.
    QDialog::keyPressEvent(event);
}

// Every way of closing passes through here: Close, the close box, accept().
void DonateDialog::done(int result)
{
    // Stored before the base class hides the dialog, so that an error message still has a visible
    // owner.
    storeShowAtStart();
    QDialog::done(result);
}

void DonateDialog::putProductNameIn()
{
    productName_ = EscapeAmpersands(productName_);
    // In captions a single "&" marks a shortcut letter, so the name goes in with its ampersands
    // doubled. A window title knows no such marks, so the doubling is undone: "A && B" becomes "A
    // & B".
    setWindowTitle(ReplacePlaceholder(windowTitle(), productName_).replace("&&", "&"));
    // Each caption is read back, filled in and set again, so the texts are written down only where
    // the labels are created.
    for (QLabel* label : {invitation_, headline_})
        SetLabelCaption(label, ReplacePlaceholder(LabelCaption(label), productName_));
    showAtStart_->setText(ReplacePlaceholder(showAtStart_->text(), productName_));
    // The result holds either an error, which is shown and leaves the box as it is, or the stored
    // choice.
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
    // The steps run in order and stop at the first failure: the value is written only once both
    // keys have been created. One message covers a failure of any of them.
    const bool stored = strings.CreateKey(setting_keys::kProgramKeyPath) &&
                        strings.CreateKey(setting_keys::kSupportKeyPath) &&
                        strings.Write(setting_keys::kSupportKeyPath, valueName, showAtStart_->isChecked() ? "1" : "0");
    if (!stored)
        desktop_.messageBoxes.Error(this, tr("Error creating system registry entry"));
}

void DonateDialog::connectLink(ClickLabel* link)
{
    // The lambda may hold the bare pointer because the connection ends with the link that sends
    // the signal.
    connect(link, &ClickLabel::clicked, this, [this, link] { OpenLinkTarget(desktop_.shell, this, TargetOf(link)); });
}

// The address is passed to an input box, and whatever that box returns is ignored.
void DonateDialog::showBitcoinAddress()
{
    desktop_.messageBoxes.Input(this, tr("Support Us"),
                                tr("If you want to Support Our Software Development, you can Send a Donation to Our "
                                   "BitCoin Address\r\rThanks!"),
                                settings_.value(setting_keys::kBitcoinAddress));
}

// Reads the setting at the click, unlike the link labels, whose targets are fixed when they are
// created.
void DonateDialog::openSupportPage()
{
    OpenLinkTarget(desktop_.shell, this, settings_.value(setting_keys::kSupportPage));
}

void RunDonateDialog(QWidget* owner, platform::Desktop& desktop, const QString& productName, int productNumber)
{
    // Declared before the dialog, which keeps a reference to it: locals are destroyed in reverse
    // order, so the settings outlive the dialog.
    const ProgramSettings settings(desktop.folders.ProgramFolder());
    DonateDialog dialog(desktop, settings, owner);
    // Name and number must be set before exec(), because showing the dialog already uses both.
    dialog.setProductName(productName);
    dialog.setProductNumber(productNumber);
    dialog.exec();
}

} // namespace tamsel::ui
