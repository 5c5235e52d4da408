#pragma once

#include "platform/desktop.h"
#include "ui/data/popularity_figures.h"
#include "ui/program_state.h"
#include "ui/settings/program_settings.h"
#include "ui/widgets/sidebar.h"

#include <QMainWindow>

#include <optional>

class QTabWidget;

namespace tamsel::ui {

class ContributorPage;
class DictionaryPage;
class FavouritesPage;
class GeneratorPage;
class HeaderBand;
class MoreSoftwarePage;
class PopularityPage;
class SupportPage;
class SystemStatusBar;

// The main window: header band, sidebar, the six pages and the status bar.
// Every main window of a run shares one ProgramState.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kProductNumber = 27;

    // `opener` is the window whose icon was double-clicked, or null for the
    // first window of the run.
    MainWindow(ProgramState& state, platform::Desktop& desktop, MainWindow* opener = nullptr);

    DictionaryPage* dictionaryPage() const { return dictionaryPage_; }
    // Built on first use, like every page but the dictionary.
    GeneratorPage* generatorPage() { return builtGeneratorPage(); }
    SystemStatusBar* systemStatusBar() const { return statusBar_; }
    QTabWidget* pages() const { return pages_; }

public slots:
    void showSidebarPage(SidebarPage page);
    void openHomePage();
    void showAboutBox();
    void checkForUpdate();
    void openDonateDialog();
    void openSearchOptions();
    void openAnotherWindow();
    void openProgramFolder();
    void showContributorPage();
    void showSupportPage();
    void addFavourites(const QStringList& names);
    // Opens the popularity page with the chart of these names.
    void showPopularity(const QStringList& names);
    // Opens the popularity page with the births of one name for these
    // sexes, as its trend line shows them.
    void showTrendChart(const QString& name, SexChoice sexes);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildFrame();
    void buildPages();
    void connectSignals();
    void setUpFirstView();
    void placeOnScreen(const MainWindow* opener);
    void recordProgramPath();
    void offerDonateDialog();
    void reportFailure(const std::optional<QString>& error);
    void confirmFavourites(const QString& text);
    void putPage(int index, QWidget* page, const QString& caption);
    GeneratorPage* builtGeneratorPage();
    SupportPage* builtSupportPage();
    ContributorPage* builtContributorPage();
    MoreSoftwarePage* builtMoreSoftwarePage();
    FavouritesPage* builtFavouritesPage();
    PopularityPage* builtPopularityPage();
    void connectPopularityRequests(QWidget* page);

    static constexpr int kGeneratorPage = 1;
    static constexpr int kSupportPage = 2;
    static constexpr int kContributorPage = 3;
    static constexpr int kMorePage = 4;
    static constexpr int kFavouritesPage = 5;
    static constexpr int kPopularityPage = 6;

    ProgramState& state_;
    platform::Desktop& desktop_;
    ProgramSettings settings_;
    HeaderBand* header_ = nullptr;
    Sidebar* sidebar_ = nullptr;
    QTabWidget* pages_ = nullptr;
    DictionaryPage* dictionaryPage_ = nullptr;
    GeneratorPage* generatorPage_ = nullptr;
    SupportPage* supportPage_ = nullptr;
    ContributorPage* contributorPage_ = nullptr;
    MoreSoftwarePage* moreSoftwarePage_ = nullptr;
    FavouritesPage* favouritesPage_ = nullptr;
    PopularityPage* popularityPage_ = nullptr;
    SystemStatusBar* statusBar_ = nullptr;
};

} // namespace tamsel::ui
