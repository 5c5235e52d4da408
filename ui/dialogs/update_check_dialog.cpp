/*
 * Builds a fixed-size modal dialog and runs one update check at a time, from button press to
 * coloured result line. A check tests the connection, clears the old file from the scratch folder,
 * downloads the new one there and reads it as INI text, whose version is compared with the current
 * one. The two version labels are state as well as display: the comparison reads their texts, and
 * "-" in the latest one means that the check failed. So the current version must be set before a
 * check starts. Each check ends in one of three result states: new version, no update or failed.
 */
#include "ui/dialogs/update_check_dialog.h"

#include "core/ini_file.h"
#include "core/text_file.h"
#include "core/version_compare.h"
#include "platform/scratch_folder.h"
#include "platform/web_address.h"
#include "ui/colours.h"
#include "ui/dialogs/fixed_dialog.h"
#include "ui/dialogs/update_check_dialog_names.h"
#include "ui/fonts.h"
#include "ui/settings/program_settings.h"
#include "ui/settings/setting_keys.h"
#include "ui/text_conversion.h"
#include "ui/web_links.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/palette_colour.h"

#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

namespace tamsel::ui {
namespace {

namespace names = update_check_dialog_names;

constexpr int kClientWidth = 475;
constexpr int kClientHeight = 242;

// Where each control stands; the title band and the version field stand at
// the same places on both version panels.
namespace place {
constexpr QRect kCurrentPanel(8, 8, 225, 97);
constexpr QRect kLatestPanel(240, 8, 225, 97);
// Leaves one pixel of the 225-wide panel free on either side for its frame: 1 + 223 = 224. The
// version field is centred, with 16 pixels on the left and 225 - 16 - 193 = 16 on the right.
constexpr QRect kTitle(1, 1, 223, 33);
constexpr QRect kVersion(16, 48, 193, 21);
constexpr QRect kServers(8, 112, 225, 65);
// Shows two pixels around the row of buttons: they run from x 61 to 131 + 34 = 165, the background
// from 59 to 59 + 108 = 167.
constexpr QRect kServerBackground(59, 22, 108, 28);
constexpr int kServerButtonY = 24;
constexpr QSize kServerButton(34, 24);
constexpr QRect kCheckButton(240, 118, 225, 57);
constexpr QRect kResultField(16, 196, 441, 21);
} // namespace place

const QColor kOwnTitleColour = kOwnTitleBlue;
const QColor kNoUpdateColour = kTextBlue;
const QColor kNewUpdateColour = kProgramGreen;
const QColor kFailedColour = kTextRed;
const QString kUpdateFileName = "update.ini";

struct ServerButton {
    const char* Name;
    const char* Caption;
    // A reference, so the key has to outlive this table.
    const QString& SettingKey;
    int X;
};

const std::array<ServerButton, 3> kServerButtons{{
    {names::kServer1, "1", setting_keys::kUpdateServer1, 61},
    {names::kServer2, "2", setting_keys::kUpdateServer2, 96},
    {names::kServer3, "3", setting_keys::kUpdateServer3, 131},
}};

struct VersionPanel {
    const char* panel;
    const char* title;
    const char* titleCaption;
    const char* version;
    QRect place;
};

const VersionPanel kCurrentPanel{names::kCurrentPanel, names::kCurrentTitle, names::kCurrentTitleCaption,
                                 names::kCurrentVersion, place::kCurrentPanel};
const VersionPanel kLatestPanel{names::kLatestPanel, names::kLatestTitle, names::kLatestTitleCaption,
                                names::kLatestVersion, place::kLatestPanel};

QLabel* PlaceVersionField(QWidget* panel, const char* name)
{
    auto* label = Place(new QLabel(QStringLiteral("-"), panel), name, place::kVersion);
    // The latest version is text from a server; as plain text, any markup in it is shown literally
    // instead of being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ComicFont(16));
    label->setAutoFillBackground(true);
    SetColour(label, Qt::white, QPalette::Window);
    SetColour(label, Qt::black, QPalette::WindowText);
    return label;
}

QWidget* PlaceTitleBand(QWidget* panel, const char* name, const char* captionName, const QString& title)
{
    auto* band = Place(new QWidget(panel), name, place::kTitle);
    band->setAutoFillBackground(true);
    SetColour(band, kOwnTitleColour, QPalette::Window);
    // The caption has no fill of its own, so the band's colour shows through and setTitleColour
    // need only recolour the band.
    auto* caption = Place(new QLabel(title, band), captionName, band->rect());
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(ComicFont(13, true));
    SetColour(caption, Qt::white, QPalette::WindowText);
    return band;
}

// A lowered panel with a coloured title band over a white version field.
void PlaceVersionPanel(QWidget* dialog, const VersionPanel& parts, const QString& title, QWidget*& band,
                       QLabel*& version)
{
    auto* panel = Place(new QFrame(dialog), parts.panel, parts.place);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    band = PlaceTitleBand(panel, parts.title, parts.titleCaption, title);
    version = PlaceVersionField(panel, parts.version);
}

std::string SectionOf(int productNumber)
{
    return std::to_string(productNumber);
}

// Only a file this check has just saved is read, never one of an earlier check.
std::string UpdateFileText(const QString& filePath)
{
    // A read error becomes empty text, which finishCheck then treats like a failed download.
    const FileContent content = ReadWholeFile(ToUtf8(filePath), UpdateDownload::kSizeLimit);
    return content.Error ? std::string() : content.Bytes;
}

} // namespace

// `desktop` is kept by reference and must outlive the dialog; `settings` is read only during
// construction. selectFirstServer has to follow createServerButtons, because it checks a button
// made there.
UpdateCheckDialog::UpdateCheckDialog(platform::Desktop& desktop, const ProgramSettings& settings, int productNumber,
                                     QWidget* parent)
    : QDialog(parent), desktop_(desktop), productNumber_(productNumber),
      defaultUrl_(settings.value(setting_keys::kUpdateDefaultUrl))
{
    SetUpFixedDialog(this, names::kDialog, tr("Update Checker"), {kClientWidth, kClientHeight});
    setModal(true);
    createVersionPanels();
    createServerButtons(settings);
    createCheckButton();
    createResultLine();
    selectFirstServer();
    connect(&download_, &UpdateDownload::finished, this, &UpdateCheckDialog::downloadFinished);
}

void UpdateCheckDialog::createVersionPanels()
{
    PlaceVersionPanel(this, kCurrentPanel, tr("CURRENT VERSION"), currentTitle_, currentVersion_);
    PlaceVersionPanel(this, kLatestPanel, tr("LATEST VERSION"), latestTitle_, latestVersion_);
}

void UpdateCheckDialog::createServerButtons(const ProgramSettings& settings)
{
    auto* group = Place(new QGroupBox(tr(" Server "), this), names::kServers, place::kServers);
    group->setFont(BoldFont());
    // Made before the buttons, because later siblings are stacked on top of earlier ones.
    auto* silver = Place(new QFrame(group), nullptr, place::kServerBackground);
    silver->setAutoFillBackground(true);
    SetColour(silver, kSilver, QPalette::Window);
    servers_ = new QButtonGroup(this);
    servers_->setExclusive(true);
    for (std::size_t i = 0; i < kServerButtons.size(); ++i) {
        const ServerButton& server = kServerButtons[i];
        const QString base = settings.value(server.SettingKey);
        auto* button =
            Place(new QToolButton(group), server.Name, {{server.X, place::kServerButtonY}, place::kServerButton});
        button->setText(QString::fromLatin1(server.Caption));
        // The group's bold font would otherwise pass down to the button as its child.
        button->setFont(font());
        button->setCheckable(true);
        button->setToolTip(tr("Server %1 : %2").arg(QString::fromLatin1(server.Caption), base));
        // The button carries its own base address, which selectServer reads back when it is
        // clicked.
        SetTarget(button, base);
        servers_->addButton(button);
        serverButtons_[i] = button;
    }
    connect(servers_, &QButtonGroup::buttonClicked, this, &UpdateCheckDialog::selectServer);
}

void UpdateCheckDialog::createCheckButton()
{
    checkButton_ = Place(new QPushButton(tr("Check for Update"), this), names::kCheckButton, place::kCheckButton);
    checkButton_->setFont(BoldFont());
    // Green while it can be pressed; disabled during a check, the style's
    // grey shows that it cannot.
    QPalette caption = checkButton_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        caption.setColor(group, QPalette::ButtonText, kNewUpdateColour);
    checkButton_->setPalette(caption);
    connect(checkButton_, &QPushButton::clicked, this, &UpdateCheckDialog::checkForUpdate);
}

void UpdateCheckDialog::createResultLine()
{
    auto* field = Place(new QFrame(this), names::kResultField, place::kResultField);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // contentsRect is read after the frame style is set, so the label stays inside the frame.
    result_ = Place(new ClickLabel(QStringLiteral("-"), field), names::kResult, field->contentsRect());
    result_->setTextFormat(Qt::PlainText);
    result_->setAlignment(Qt::AlignCenter);
    result_->setFont(ComicFont(16));
    SetColour(result_, kNoUpdateColour, QPalette::WindowText);
    // Hidden explicitly, or it would appear together with the dialog; the first result shows it.
    result_->hide();
    connect(result_, &ClickLabel::clicked, this, &UpdateCheckDialog::openDownloadPage);
}

void UpdateCheckDialog::setCurrentVersion(const QString& version)
{
    currentVersion_->setText(version);
}

void UpdateCheckDialog::setTitleColour(const QColor& colour)
{
    SetColour(currentTitle_, colour, QPalette::Window);
    SetColour(latestTitle_, colour, QPalette::Window);
}

void UpdateCheckDialog::reject()
{
    // Escape and the window's close button both arrive here. The cancelled outcome stops in
    // downloadFinished, so no failure message follows a closed dialog.
    download_.cancel();
    QDialog::reject();
}

// Button "1" is down at first although the default address is server 3's.
void UpdateCheckDialog::selectFirstServer()
{
    updateUrl_ = defaultUrl_;
    // setChecked does not emit buttonClicked, so the default address stays in force until a server
    // button is clicked. Clicking "1" while it is already down does emit it, and switches to
    // server 1.
    serverButtons_.front()->setChecked(true);
}

void UpdateCheckDialog::selectServer(QAbstractButton* button)
{
    // Only the server buttons get this suffix; the default address is used whole, as it stands in
    // the settings.
    updateUrl_ = TargetOf(button) + "/update.php";
}

void UpdateCheckDialog::checkForUpdate()
{
    // Tested before the scratch folder is touched. This path returns without finishCheck, so its
    // own message is the only one.
    if (!desktop_.network.IsConnected()) {
        showFailed();
        desktop_.messageBoxes.Error(this, tr("You're not Connected to Internet!"));
        return;
    }
    downloadPath_ = updateFilePath();
    if (downloadPath_.isEmpty())
        return finishCheck({});
    startDownload();
}

// The path of "update.ini" in the scratch folder; empty when that folder
// cannot be made or is not this user's alone. The download then has nowhere
// to go, and the check fails as it does when a download cannot be stored.
QString UpdateCheckDialog::updateFilePath() const
{
    const platform::ScratchFolder scratch = platform::OpenScratchFolder(desktop_.folders);
    // The name is appended without a separator, so Path has to end in one.
    return scratch.Error ? QString() : scratch.Path + kUpdateFileName;
}

// The file of an earlier check goes first, so that it can never be read as
// this one's. The buttons stay off until the download has finished.
void UpdateCheckDialog::startDownload()
{
    // remove also returns false for a missing file, so exists is asked first; otherwise a check
    // with no old file would stop here.
    if (QFile::exists(downloadPath_) && !QFile::remove(downloadPath_)) {
        showFailed();
        desktop_.messageBoxes.Plain(this, checkFailedText());
        return finishCheck({});
    }
    setButtonsEnabled(false);
    // Strict mode makes a malformed address an invalid URL instead of having Qt repair it.
    download_.start(QUrl(updateUrl_, QUrl::StrictMode), downloadPath_);
}

// A closed dialog ends its check quietly.
void UpdateCheckDialog::downloadFinished(UpdateDownload::Outcome outcome)
{
    // Comes before the early return, so that a cancelled check also gives the buttons back.
    setButtonsEnabled(true);
    if (outcome == UpdateDownload::Outcome::Cancelled)
        return;
    finishCheck(outcome == UpdateDownload::Outcome::Saved ? UpdateFileText(downloadPath_) : std::string());
}

// `iniText` is empty when nothing could be fetched.
void UpdateCheckDialog::finishCheck(const std::string& iniText)
{
    showUpdateFile(iniText);
    // Empty text, or a file without this product's section or version, leaves the default "-" in
    // the label. The result line that showUpdateFile has just set is then replaced by the failure.
    if (latestVersion_->text() == "-")
        reportCheckFailed();
}

void UpdateCheckDialog::setButtonsEnabled(bool enabled)
{
    // The server buttons go off too, so the chosen address cannot change by a click while a
    // download runs.
    checkButton_->setEnabled(enabled);
    for (QToolButton* button : serverButtons_)
        button->setEnabled(enabled);
}

void UpdateCheckDialog::showUpdateFile(const std::string& iniText)
{
    const std::string section = SectionOf(productNumber_);
    latestVersion_->setText(FromWindows1252(ReadIniString(iniText, section, "Version", "-")));
    // The latest label must be filled first, since its text is compared here. Both texts go back
    // to Windows-1252, the encoding the file is read in.
    if (IsNewer(ToWindows1252(currentVersion_->text()), ToWindows1252(latestVersion_->text())))
        showNewVersion(FromWindows1252(ReadIniString(iniText, section, "DLink", "")));
    else
        showNoUpdate();
    result_->show();
}

void UpdateCheckDialog::showNewVersion(const QString& link)
{
    setResult(tr("NEW Updates Available, Click here to Download!"), kNewUpdateColour);
    // Kept as the file gave it, even if it is no web address; the line then still turns green, but
    // a click opens nothing.
    resultLink_ = link;
    result_->setCursor(Qt::PointingHandCursor);
    // A Tab stop only when Enter would open something.
    result_->setLink(platform::IsWebAddress(link));
}

void UpdateCheckDialog::showNoUpdate()
{
    setResult(tr("NO Updates Available"), kNoUpdateColour);
    // The click signal stays connected, so a link left from an earlier check could still be
    // opened.
    resultLink_.clear();
    result_->setCursor(Qt::ArrowCursor);
    result_->setLink(false);
}

// The pointer over the result line stays as it was.
void UpdateCheckDialog::showFailed()
{
    setResult(tr("Update Check failed!"), kFailedColour);
    resultLink_.clear();
    result_->setLink(false);
    // Removes the number of an earlier successful check, which would otherwise stand beside the
    // failure.
    latestVersion_->setText(QStringLiteral("-"));
    result_->show();
}

// Hides QDialog::setResult(int) inside this class; the dialog's return code is not touched here.
void UpdateCheckDialog::setResult(const QString& text, const QColor& colour)
{
    result_->setText(text);
    SetColour(result_, colour, QPalette::WindowText);
}

void UpdateCheckDialog::reportCheckFailed()
{
    showFailed();
    desktop_.messageBoxes.Error(this, checkFailedText());
}

QString UpdateCheckDialog::checkFailedText()
{
    return tr("Update Check failed!\r\rPlease check your Internet Connection or Choose another Server!");
}

// The link comes from the server: only a web address goes to the browser.
void UpdateCheckDialog::openDownloadPage()
{
    // Clicks are connected in each state of the line, so this test decides whether one opens
    // anything.
    if (platform::IsWebAddress(resultLink_))
        desktop_.shell.Open(this, resultLink_);
}

} // namespace tamsel::ui
