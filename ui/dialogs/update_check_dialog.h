#pragma once

#include "platform/desktop.h"
#include "ui/dialogs/update_download.h"

#include <QDialog>

#include <array>
#include <chrono>
#include <string>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace tamsel::ui {

class ClickLabel;
class ProgramSettings;

// The update checker: fetches the update file from one of three servers,
// shows the latest published version beside the current one and, when it is
// newer, turns the result line into a link to the download page. The opener
// sets the current version and the title colour, then runs it with exec().
class UpdateCheckDialog : public QDialog {
    Q_OBJECT
public:
    // `productNumber` names this program's section of the update file.
    UpdateCheckDialog(platform::Desktop& desktop, const ProgramSettings& settings, int productNumber,
                      QWidget* parent = nullptr);

    void SetCurrentVersion(const QString& version);
    void SetTitleColour(const QColor& colour);
    void SetStallLimit(std::chrono::milliseconds limit) { download_.SetStallLimit(limit); }

    // The address of the update file the next check fetches.
    QString UpdateURL() const { return updateURL_; }

    // Closing the dialog during a check cancels the download.
    void reject() override;

private:
    void CreateVersionPanels();
    QFrame* CreateVersionPanel(const QString& name, const QString& title, QWidget*& shape, QLabel*& version);
    void CreateServerButtons(const ProgramSettings& settings);
    void CreateCheckButton();
    void CreateResultLine();

    void FormCreate();
    void ServerSelect(QAbstractButton* button);
    void BitBtn1Click();
    void lblResClick();

    QString PrepareUpdateFile();
    UpdateDownload::Outcome DownloadWhileLocked(const QString& filePath);
    void ShowUpdateFile(const std::string& iniText);
    void ShowNewVersion(const QString& link);
    void ShowNoUpdate();
    void ShowFailed();
    void SetResult(const QString& text, const QColor& colour);
    void ReportCheckFailed();
    static QString CheckFailedText();

    platform::Desktop& desktop_;
    const int productNumber_;
    QString defaultURL_;
    QString updateURL_;
    QString resultLink_;
    UpdateDownload download_;

    QWidget* Shape1_ = nullptr;
    QWidget* Shape2_ = nullptr;
    QLabel* lblCurrent_ = nullptr;
    QLabel* lblLatest_ = nullptr;
    QButtonGroup* servers_ = nullptr;
    std::array<QToolButton*, 3> serverButtons_{};
    QPushButton* BitBtn1_ = nullptr;
    ClickLabel* lblRes_ = nullptr;
};

} // namespace tamsel::ui
