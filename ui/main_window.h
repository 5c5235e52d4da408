#pragma once

#include "platform/desktop.h"
#include "ui/program_state.h"
#include "ui/settings/program_settings.h"

#include <QMainWindow>

#include <optional>

class QTabWidget;

namespace tamsel::ui {

class ContributorPage;
class DictionaryPage;
class GeneratorPage;
class HeaderBand;
class MoreSoftwarePage;
class Sidebar;
class SupportPage;
class SystemStatusBar;

// The main window: header band, sidebar, the five pages and the status bar.
// Every main window of a run shares one ProgramState.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kProductNumber = 27;

    // `opener` is the window whose icon was double-clicked, or null for the
    // first window of the run.
    MainWindow(ProgramState& state, platform::Desktop& desktop, MainWindow* opener = nullptr);

    DictionaryPage* Dictionary() const { return shtTamsel_; }
    GeneratorPage* Generators() const { return shtNG_; }
    SystemStatusBar* StatusPanels() const { return statusBar_; }
    QTabWidget* Pages() const { return PageControl1_; }

public slots:
    void SidebarClick(int tag);
    void btnHomeClick();
    void btnAboutClick();
    void btnUpdateClick();
    void Button3Click2();
    void Button4Click();
    void IconDblClick();
    void luDblClick();
    void sBitBtn1Click();
    void btnHTSUClick();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildFrame();
    void BuildPages();
    void ConnectHandlers();
    void FormCreate();
    void RecordProgramPath();
    void DonateDecision();
    void ReportFailure(const std::optional<QString>& error);
    void PutPage(int index, QWidget* page, const QString& caption);
    SupportPage* SupportPageBuilt();
    ContributorPage* ContributorPageBuilt();
    MoreSoftwarePage* MorePageBuilt();

    static constexpr int kSupportPage = 2;
    static constexpr int kContributorPage = 3;
    static constexpr int kMorePage = 4;

    ProgramState& state_;
    platform::Desktop& desktop_;
    ProgramSettings settings_;
    HeaderBand* header_ = nullptr;
    Sidebar* sidebar_ = nullptr;
    QTabWidget* PageControl1_ = nullptr;
    DictionaryPage* shtTamsel_ = nullptr;
    GeneratorPage* shtNG_ = nullptr;
    SupportPage* shtSU_ = nullptr;
    ContributorPage* shtContrib_ = nullptr;
    MoreSoftwarePage* shtMore_ = nullptr;
    SystemStatusBar* statusBar_ = nullptr;
};

} // namespace tamsel::ui
