#pragma once

#include "platform/desktop.h"
#include "ui/network/update_download.h"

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

    void setCurrentVersion(const QString& version);
    void setTitleColour(const QColor& colour);
    void setStallLimit(std::chrono::milliseconds limit) { download_.setStallLimit(limit); }
    void setTotalLimit(std::chrono::milliseconds limit) { download_.setTotalLimit(limit); }

    // The address of the update file the next check fetches.
    QString updateUrl() const { return updateUrl_; }

    // Whether a check is waiting for its download.
    bool isChecking() const { return download_.isRunning(); }

    // Closing the dialog during a check cancels the download.
    void reject() override;

private:
    void createVersionPanels();
    void createServerButtons(const ProgramSettings& settings);
    void createCheckButton();
    void createResultLine();

    void selectFirstServer();
    void selectServer(QAbstractButton* button);
    void checkForUpdate();
    void openDownloadPage();

    QString updateFilePath() const;
    void startDownload();
    void downloadFinished(UpdateDownload::Outcome outcome);
    void finishCheck(const std::string& iniText);
    void setButtonsEnabled(bool enabled);
    void showUpdateFile(const std::string& iniText);
    void showNewVersion(const QString& link);
    void showNoUpdate();
    void showFailed();
    void setResult(const QString& text, const QColor& colour);
    void reportCheckFailed();
    static QString checkFailedText();

    platform::Desktop& desktop_;
    const int productNumber_;
    QString defaultUrl_;
    QString updateUrl_;
    QString resultLink_;
    QString downloadPath_;
    UpdateDownload download_;

    QWidget* currentTitle_ = nullptr;
    QWidget* latestTitle_ = nullptr;
    QLabel* currentVersion_ = nullptr;
    QLabel* latestVersion_ = nullptr;
    QButtonGroup* servers_ = nullptr;
    std::array<QToolButton*, 3> serverButtons_{};
    QPushButton* checkButton_ = nullptr;
    ClickLabel* result_ = nullptr;
};

} // namespace tamsel::ui
