#include "ui/dialogs/donate_dialog.h"

#include "ui/caption_text.h"
#include "ui/fonts.h"
#include "ui/pictures/icons.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/show_at_start.h"
#include "ui/settings/support_settings.h"
#include "ui/web_links.h"
#include "ui/widgets/click_label.h"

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
const QString kCompanyKey = "Software\\Korvel";
const QColor kOutlineGrey(192, 192, 192);
const QColor kHeadlineBlue(0, 64, 128);
const QColor kWalletOrange(230, 110, 0);

void AddOutline(QWidget* dialog, const QRect& area)
{
    auto* frame = new QFrame(dialog);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(area);
    QPalette grey = frame->palette();
    grey.setColor(QPalette::WindowText, kOutlineGrey);
    frame->setPalette(grey);
}

QLabel* AddTextLabel(QWidget* dialog, const char* name, const QString& caption, const QRect& place)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(name);
    label->setGeometry(place);
    SetLabelCaption(label, caption);
    return label;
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
    setFixedSize(kClientSize);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    AddOutline(this, kTextPart);
    AddOutline(this, kActionPart);
    CreateTextPart();
    CreateActionPart();
    CreateBottomRow();
    if (const QScreen* shown = parent != nullptr ? parent->screen() : screen())
        move(shown->availableGeometry().center() - rect().center());
}

void DonateDialog::CreateTextPart()
{
    label11_ = AddTextLabel(this, "Label11", tr("Support \"%s\" Development"), {12, 10, 398, 24});
    label11_->setFont(TahomaFont(15, true));
    label11_->setAlignment(Qt::AlignCenter);
    QPalette blue = label11_->palette();
    blue.setColor(QPalette::WindowText, kHeadlineBlue);
    label11_->setPalette(blue);
    label1_ = AddTextLabel(this, "Label1",
                           tr("If you like our software and want to say thanks, you can promote our software via "
                              "Facebook, Twitter, etc or make a donation via Bitcoin."),
                           {18, 42, 386, 48});
    label1_->setWordWrap(true);
    label1_->setFont(TahomaFont(12));
    QLabel* label4 =
        AddTextLabel(this, "Label4", tr("Your support && contributions are greatly appreciated!"), {18, 96, 386, 18});
    label4->setFont(TahomaFont(12));
    QLabel* label2 = AddTextLabel(this, "Label2", tr("Thanks!"), {18, 122, 386, 18});
    label2->setFont(TahomaFont(12, true));
}

void DonateDialog::CreateActionPart()
{
    ClickLabel* fb28 = CreateLinkPicture(this, "FB28", SupportPicture::FacebookLike, {90, 166, 70, 24});
    SetTarget(fb28, settings_.Value(support_keys::kFacebookPage));
    connect(fb28, &ClickLabel::clicked, this, &DonateDialog::BClick);
    ClickLabel* image2 = CreateLinkPicture(this, "Image2", SupportPicture::FacebookShare, {168, 166, 78, 24});
    SetTarget(image2, settings_.Value(support_keys::kFacebookShare));
    connect(image2, &ClickLabel::clicked, this, &DonateDialog::imgPaypalClick);
    ClickLabel* image3 = CreateLinkPicture(this, "Image3", SupportPicture::TwitterTweet, {254, 166, 78, 24});
    SetTarget(image3, settings_.Value(support_keys::kTwitterTweet));
    connect(image3, &ClickLabel::clicked, this, &DonateDialog::imgPaypalClick);
    ClickLabel* image4 = CreateLinkPicture(this, "Image4", SupportPicture::BitcoinDonate, {131, 198, 160, 32});
    connect(image4, &ClickLabel::clicked, this, &DonateDialog::Image4Click);
    ClickLabel* label3 = CreateLinkLabel(this, "Label3", tr("Don't have BitCoin Wallet? Click Here!"), kWalletOrange);
    label3->setGeometry(0, 236, kClientSize.width(), 16);
    label3->setAlignment(Qt::AlignCenter);
    SetTarget(label3, settings_.Value(support_keys::kCoinWalletSignUp));
    connect(label3, &ClickLabel::clicked, this, &DonateDialog::BClick);
}

void DonateDialog::CreateBottomRow()
{
    chkShow_ = new QCheckBox(tr("Show this dialog when \"%s\" starts"), this);
    chkShow_->setObjectName("chkShow");
    chkShow_->setGeometry(10, 263, 248, 20);
    chkShow_->setChecked(true);
    button2_ = new QPushButton(tr("Donate"), this);
    button2_->setObjectName("Button2");
    button2_->setGeometry(262, 261, 75, 24);
    button2_->setDefault(true);
    auto* button1 = new QPushButton(tr("Close"), this);
    button1->setObjectName("Button1");
    button1->setGeometry(341, 261, 75, 24);
    connect(button2_, &QPushButton::clicked, this, &DonateDialog::Button2Click);
    connect(button1, &QPushButton::clicked, this, &DonateDialog::Button1Click);
    setTabOrder(button2_, button1);
    setTabOrder(button1, chkShow_);
    button2_->setFocus();
}

void DonateDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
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
    FormClose();
    QDialog::done(result);
}

void DonateDialog::FormShow()
{
    productName_ = EscapeAmpersands(productName_);
    setWindowTitle(ReplacePlaceholder(windowTitle(), productName_).replace("&&", "&"));
    for (QLabel* label : {label1_, label11_})
        SetLabelCaption(label, ReplacePlaceholder(LabelCaption(label), productName_));
    chkShow_->setText(ReplacePlaceholder(chkShow_->text(), productName_));
    const ShowAtStart stored = ReadShowAtStart(desktop_.userStrings, productNumber_);
    if (stored.Error)
        desktop_.messageBoxes.Error(this, *stored.Error);
    else
        chkShow_->setChecked(stored.Show);
}

void DonateDialog::FormClose()
{
    if (productNumber_ == 0)
        return;
    const QString valueName = ShowAtStartValueName(productNumber_).left(2);
    platform::UserStrings& strings = desktop_.userStrings;
    const bool stored = strings.CreateKey(kCompanyKey) && strings.CreateKey(kSupportKey) &&
                        strings.Write(kSupportKey, valueName, chkShow_->isChecked() ? "1" : "0");
    if (!stored)
        desktop_.messageBoxes.Error(this, tr("Error creating system registry entry"));
}

void DonateDialog::OpenTargetOfSender()
{
    OpenLinkTarget(desktop_.shell, this, TargetOf(sender()), platform::ShowMode::Show);
}

void DonateDialog::BClick()
{
    OpenTargetOfSender();
}

void DonateDialog::imgPaypalClick()
{
    OpenTargetOfSender();
}

void DonateDialog::Image4Click()
{
    desktop_.messageBoxes.Input(this, tr("Support Us"),
                                tr("If you want to Support Our Software Development, you can Send a Donation to Our "
                                   "BitCoin Address\r\rThanks!"),
                                settings_.Value(support_keys::kBitcoinAddress));
}

void DonateDialog::Button2Click()
{
    OpenLinkTarget(desktop_.shell, this, settings_.Value(support_keys::kSupportPage), platform::ShowMode::Show);
}

void DonateDialog::Button1Click()
{
    close();
}

void RunDonateDialog(QWidget* owner, platform::Desktop& desktop, const QString& productName, int productNumber)
{
    const ProgramSettings settings(desktop.folders.ProgramFolder());
    DonateDialog dialog(desktop, settings, owner);
    dialog.SetProductName(productName);
    dialog.SetProductNumber(productNumber);
    dialog.exec();
}

} // namespace tamsel::ui
