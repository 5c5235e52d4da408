#include "ui/dialogs/donate_dialog.h"

#include "ui/caption_text.h"
#include "ui/fonts.h"
#include "ui/pictures/icons.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/setting_keys.h"
#include "ui/settings/show_at_start.h"
#include "ui/web_links.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/focus_frame.h"
#include "ui/widgets/palette_colour.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tamsel::ui {
namespace {

constexpr QSize kClientSize(422, 288);
constexpr QRect kTextPart(0, 0, 422, 153);
constexpr QRect kActionPart(0, 153, 422, 105);
const QColor kOutlineGrey(192, 192, 192);
const QColor kHeadlineBlue(0, 64, 128);
const QColor kWalletOrange(230, 110, 0);

void AddOutline(QWidget* dialog, const QRect& area)
{
    auto* frame = new QFrame(dialog);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(area);
    SetColour(frame, kOutlineGrey);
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
    setObjectName("frmDonate");
    setWindowTitle(tr("Support \"%s\""));
    setWindowIcon(IconOf(Picture::Donate));
    setFont(WindowFont());
    ShowFocusAlways(this);
    setFixedSize(kClientSize);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    AddOutline(this, kTextPart);
    AddOutline(this, kActionPart);
    createTextPart();
    createActionPart();
    createBottomRow();
    if (const QScreen* shown = parent != nullptr ? parent->screen() : screen())
        move(shown->availableGeometry().center() - rect().center());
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
    QLabel* label4 = CreateCaptionLabel(this, "Label4", tr("Your support && contributions are greatly appreciated!"),
                                        {18, 96, 386, 18});
    label4->setFont(TahomaFont(12));
    QLabel* label2 = CreateCaptionLabel(this, "Label2", tr("Thanks!"), {18, 122, 386, 18});
    label2->setFont(TahomaFont(12, true));
}

void DonateDialog::createActionPart()
{
    ClickLabel* fb28 = CreateLinkPicture(this, "FB28", SupportPicture::FacebookLike, {90, 166, 70, 24});
    SetTarget(fb28, settings_.value(setting_keys::kFacebookPage));
    connectLink(fb28);
    ClickLabel* image2 = CreateLinkPicture(this, "Image2", SupportPicture::FacebookShare, {168, 166, 78, 24});
    SetTarget(image2, settings_.value(setting_keys::kFacebookShare));
    connectLink(image2);
    ClickLabel* image3 = CreateLinkPicture(this, "Image3", SupportPicture::TwitterTweet, {254, 166, 78, 24});
    SetTarget(image3, settings_.value(setting_keys::kTwitterTweet));
    connectLink(image3);
    ClickLabel* image4 = CreateLinkPicture(this, "Image4", SupportPicture::BitcoinDonate, {131, 198, 160, 32});
    connect(image4, &ClickLabel::clicked, this, &DonateDialog::showBitcoinAddress);
    ClickLabel* label3 = CreateLinkLabel(this, "Label3", tr("Don't have BitCoin Wallet? Click Here!"), kWalletOrange);
    // As wide as its text, so that its focus frame hugs the words.
    label3->adjustSize();
    label3->move((kClientSize.width() - label3->width()) / 2, 236);
    SetTarget(label3, settings_.value(setting_keys::kCoinWalletSignUp));
    connectLink(label3);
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
    auto* button1 = new QPushButton(tr("Close"), this);
    button1->setObjectName("Button1");
    button1->setGeometry(341, 261, 75, 24);
    connect(donateButton_, &QPushButton::clicked, this, &DonateDialog::openSupportPage);
    connect(button1, &QPushButton::clicked, this, &QDialog::close);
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
