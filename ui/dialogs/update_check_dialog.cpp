#include "ui/dialogs/update_check_dialog.h"

#include "core/ini_reader.h"
#include "core/text_file.h"
#include "core/version_compare.h"
#include "platform/web_address.h"
#include "ui/fonts.h"
#include "ui/settings/program_settings.h"
#include "ui/text_conversion.h"
#include "ui/widgets/click_label.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include <initializer_list>
#include <vector>

namespace tamsel::ui {
namespace {

constexpr int kClientWidth = 475;
constexpr int kClientHeight = 242;
const QColor kOwnTitleColour(125, 139, 196);
const QColor kNoUpdateColour(0, 0, 255);
const QColor kNewUpdateColour(0, 128, 0);
const QColor kFailedColour(255, 0, 0);
const char* const kHelpKeyword = "HelpKeyword";
const QString kUpdateFileName = "update.ini";

struct ServerButton {
    const char* Name;
    const char* Caption;
    const char* SettingKey;
    int X;
};

// The third button is named srv4, as it always was.
constexpr std::array<ServerButton, 3> kServerButtons{{
    {"srv1", "1", "Update/Server1", 61},
    {"srv2", "2", "Update/Server2", 96},
    {"srv4", "3", "Update/Server3", 131},
}};

void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* CreateVersionLabel(QWidget* panel, const QString& name)
{
    auto* label = new QLabel(QStringLiteral("-"), panel);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ComicFont(16));
    label->setAutoFillBackground(true);
    Colour(label, QPalette::Window, Qt::white);
    Colour(label, QPalette::WindowText, Qt::black);
    label->setGeometry(16, 48, 193, 21);
    return label;
}

QWidget* CreateTitleShape(QWidget* panel, const QString& name, const QString& title)
{
    auto* shape = new QWidget(panel);
    shape->setObjectName(name);
    shape->setGeometry(1, 1, 223, 33);
    shape->setAutoFillBackground(true);
    Colour(shape, QPalette::Window, kOwnTitleColour);
    auto* caption = new QLabel(title, shape);
    caption->setObjectName(name + "Caption");
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(ComicFont(13, true));
    Colour(caption, QPalette::WindowText, Qt::white);
    caption->setGeometry(shape->rect());
    return shape;
}

// Used when the system names no temporary folder: on this system the
// fallback is Qt's temporary path ($TMPDIR, else /tmp), made if missing.
// QDir::tempPath() itself reports nothing when $TMPDIR names a folder that
// does not exist yet, so that name is taken as it stands.
QString FallbackTemporaryFolder()
{
    const QString qtPath = QDir::tempPath();
    if (!qtPath.isEmpty())
        return qtPath;
    const QString named = qEnvironmentVariable("TMPDIR");
    return QDir::isAbsolutePath(named) ? QDir::cleanPath(named) : QString();
}

std::string SectionOf(int productNumber)
{
    return std::to_string(productNumber);
}

// Only a file this check has just saved is read, never one of an earlier check.
std::string UpdateFileText(const QString& filePath)
{
    const FileContent content = ReadWholeFile(QFile::encodeName(filePath).toStdString(), UpdateDownload::kSizeLimit);
    return content.Error ? std::string() : content.Bytes;
}

// Keeps the buttons that start a check disabled while one runs.
class ButtonsLocked {
public:
    explicit ButtonsLocked(std::initializer_list<QWidget*> buttons) : buttons_(buttons)
    {
        for (QWidget* button : buttons_)
            button->setEnabled(false);
    }
    ~ButtonsLocked()
    {
        for (QWidget* button : buttons_)
            button->setEnabled(true);
    }
    ButtonsLocked(const ButtonsLocked&) = delete;
    ButtonsLocked& operator=(const ButtonsLocked&) = delete;

private:
    std::vector<QWidget*> buttons_;
};

} // namespace

UpdateCheckDialog::UpdateCheckDialog(platform::Desktop& desktop, const ProgramSettings& settings, int productNumber,
                                     QWidget* parent)
    : QDialog(parent), desktop_(desktop), productNumber_(productNumber),
      defaultURL_(settings.Value("Update/DefaultURL"))
{
    setObjectName(QStringLiteral("frmUCheck"));
    setWindowTitle(tr("Update Checker"));
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);
    setModal(true);
    CreateVersionPanels();
    CreateServerButtons(settings);
    CreateCheckButton();
    CreateResultLine();
    FormCreate();
}

void UpdateCheckDialog::CreateVersionPanels()
{
    QFrame* panel1 = CreateVersionPanel(QStringLiteral("1"), tr("CURRENT VERSION"), Shape1_, lblCurrent_);
    panel1->move(8, 8);
    lblCurrent_->setObjectName(QStringLiteral("lblCurrent"));
    QFrame* panel2 = CreateVersionPanel(QStringLiteral("2"), tr("LATEST VERSION"), Shape2_, lblLatest_);
    panel2->move(240, 8);
    lblLatest_->setObjectName(QStringLiteral("lblLatest"));
}

// A lowered panel with a coloured title band over a white version field;
// `number` completes the names Panel<n> and Shape<n>.
QFrame* UpdateCheckDialog::CreateVersionPanel(const QString& number, const QString& title, QWidget*& shape,
                                              QLabel*& version)
{
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel" + number);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->resize(225, 97);
    shape = CreateTitleShape(panel, "Shape" + number, title);
    version = CreateVersionLabel(panel, {});
    return panel;
}

void UpdateCheckDialog::CreateServerButtons(const ProgramSettings& settings)
{
    auto* group = new QGroupBox(tr(" Server "), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(8, 112, 225, 65);
    QFont bold = font();
    bold.setBold(true);
    group->setFont(bold);
    auto* silver = new QFrame(group);
    silver->setGeometry(59, 22, 108, 28);
    silver->setAutoFillBackground(true);
    Colour(silver, QPalette::Window, QColor(192, 192, 192));
    servers_ = new QButtonGroup(this);
    servers_->setExclusive(true);
    for (std::size_t i = 0; i < kServerButtons.size(); ++i) {
        const ServerButton& server = kServerButtons[i];
        const QString base = settings.Value(QString::fromLatin1(server.SettingKey));
        auto* button = new QToolButton(group);
        button->setObjectName(QString::fromLatin1(server.Name));
        button->setText(QString::fromLatin1(server.Caption));
        button->setFont(font());
        button->setCheckable(true);
        button->setGeometry(server.X, 24, 34, 24);
        button->setToolTip(tr("Server %1 : %2").arg(QString::fromLatin1(server.Caption), base));
        button->setProperty(kHelpKeyword, base);
        servers_->addButton(button);
        serverButtons_[i] = button;
    }
    connect(servers_, &QButtonGroup::buttonClicked, this, &UpdateCheckDialog::ServerSelect);
}

void UpdateCheckDialog::CreateCheckButton()
{
    BitBtn1_ = new QPushButton(tr("Check for Update"), this);
    BitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1_->setGeometry(240, 118, 225, 57);
    QFont bold = font();
    bold.setBold(true);
    BitBtn1_->setFont(bold);
    Colour(BitBtn1_, QPalette::ButtonText, kNewUpdateColour);
    connect(BitBtn1_, &QPushButton::clicked, this, &UpdateCheckDialog::BitBtn1Click);
}

void UpdateCheckDialog::CreateResultLine()
{
    auto* field = new QFrame(this);
    field->setObjectName(QStringLiteral("ResultField"));
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setGeometry(16, 196, 441, 21);
    lblRes_ = new ClickLabel(QStringLiteral("-"), field);
    lblRes_->setObjectName(QStringLiteral("lblRes"));
    lblRes_->setTextFormat(Qt::PlainText);
    lblRes_->setAlignment(Qt::AlignCenter);
    lblRes_->setFont(ComicFont(16));
    lblRes_->setGeometry(field->contentsRect());
    Colour(lblRes_, QPalette::WindowText, kNoUpdateColour);
    lblRes_->hide();
    connect(lblRes_, &ClickLabel::clicked, this, &UpdateCheckDialog::lblResClick);
}

void UpdateCheckDialog::SetCurrentVersion(const QString& version)
{
    lblCurrent_->setText(version);
}

void UpdateCheckDialog::SetTitleColour(const QColor& colour)
{
    Colour(Shape1_, QPalette::Window, colour);
    Colour(Shape2_, QPalette::Window, colour);
}

void UpdateCheckDialog::reject()
{
    download_.Cancel();
    QDialog::reject();
}

// Button "1" is down at first although the default address is server 3's.
void UpdateCheckDialog::FormCreate()
{
    updateURL_ = defaultURL_;
    serverButtons_.front()->setChecked(true);
}

void UpdateCheckDialog::ServerSelect(QAbstractButton* button)
{
    updateURL_ = button->property(kHelpKeyword).toString() + "/update.php";
}

void UpdateCheckDialog::BitBtn1Click()
{
    if (!desktop_.network.IsConnected()) {
        ShowFailed();
        desktop_.messageBoxes.Error(this, tr("You're not Connected to Internet!"));
        return;
    }
    const QString filePath = PrepareUpdateFile();
    bool saved = false;
    if (filePath.isEmpty()) {
        ShowFailed();
        desktop_.messageBoxes.Plain(this, CheckFailedText());
    } else {
        const UpdateDownload::Outcome outcome = DownloadWhileLocked(filePath);
        if (outcome == UpdateDownload::Outcome::Cancelled)
            return; // the dialog was closed meanwhile
        saved = outcome == UpdateDownload::Outcome::Saved;
    }
    ShowUpdateFile(saved ? UpdateFileText(filePath) : std::string());
    if (lblLatest_->text() == "-")
        ReportCheckFailed();
}

// The path of "update.ini" in the temporary folder with the file of any
// earlier check removed; empty when the folder cannot be made or the old
// file cannot be removed.
QString UpdateCheckDialog::PrepareUpdateFile()
{
    QString folder = desktop_.folders.TemporaryFolder();
    if (folder.isEmpty()) {
        folder = FallbackTemporaryFolder();
        if (folder.isEmpty() || !QDir().mkpath(folder))
            return {};
    }
    const QString filePath = QDir(folder).filePath(kUpdateFileName);
    if (QFile::exists(filePath) && !QFile::remove(filePath))
        return {};
    return filePath;
}

UpdateDownload::Outcome UpdateCheckDialog::DownloadWhileLocked(const QString& filePath)
{
    const ButtonsLocked locked{BitBtn1_, serverButtons_[0], serverButtons_[1], serverButtons_[2]};
    return download_.Run(QUrl(updateURL_, QUrl::StrictMode), filePath);
}

void UpdateCheckDialog::ShowUpdateFile(const std::string& iniText)
{
    const std::string section = SectionOf(productNumber_);
    lblLatest_->setText(FromWindows1252(ReadIniString(iniText, section, "Version", "-")));
    if (IsNewer(ToWindows1252(lblCurrent_->text()), ToWindows1252(lblLatest_->text())))
        ShowNewVersion(FromWindows1252(ReadIniString(iniText, section, "DLink", "")));
    else
        ShowNoUpdate();
    lblRes_->show();
}

void UpdateCheckDialog::ShowNewVersion(const QString& link)
{
    SetResult(tr("NEW Updates Available, Click here to Download!"), kNewUpdateColour);
    resultLink_ = link;
    lblRes_->setCursor(Qt::PointingHandCursor);
}

void UpdateCheckDialog::ShowNoUpdate()
{
    SetResult(tr("NO Updates Available"), kNoUpdateColour);
    resultLink_.clear();
    lblRes_->setCursor(Qt::ArrowCursor);
}

// The pointer over the result line stays as it was.
void UpdateCheckDialog::ShowFailed()
{
    SetResult(tr("Update Check failed!"), kFailedColour);
    resultLink_.clear();
    lblLatest_->setText(QStringLiteral("-"));
    lblRes_->show();
}

void UpdateCheckDialog::SetResult(const QString& text, const QColor& colour)
{
    lblRes_->setText(text);
    Colour(lblRes_, QPalette::WindowText, colour);
}

void UpdateCheckDialog::ReportCheckFailed()
{
    ShowFailed();
    desktop_.messageBoxes.Error(this, CheckFailedText());
}

QString UpdateCheckDialog::CheckFailedText()
{
    return tr("Update Check failed!\r\rPlease check your Internet Connection or Choose another Server!");
}

// The link comes from the server: only a web address goes to the browser.
void UpdateCheckDialog::lblResClick()
{
    if (platform::IsWebAddress(resultLink_))
        desktop_.shell.Open(this, resultLink_, platform::ShowMode::Show);
}

} // namespace tamsel::ui
