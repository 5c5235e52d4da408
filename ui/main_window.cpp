#include "ui/main_window.h"

#include "core/name_tables.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/search_options_dialog.h"
#include "ui/dialogs/update_checker.h"
#include "ui/fonts.h"
#include "ui/pages/contributor_page.h"
#include "ui/pages/dictionary_page.h"
#include "ui/pages/favourites_page.h"
#include "ui/pages/generator_page.h"
#include "ui/pages/more_software_page.h"
#include "ui/pages/popularity_page.h"
#include "ui/pages/support_page.h"
#include "ui/pictures/icons.h"
#include "ui/program_version.h"
#include "ui/settings/setting_keys.h"
#include "ui/settings/show_at_start.h"
#include "ui/web_links.h"
#include "ui/widgets/add_favourites_action.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/header_band.h"
#include "ui/widgets/popularity_glance.h"
#include "ui/widgets/sidebar.h"
#include "ui/widgets/system_status_bar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace tamsel::ui {
namespace {

// How far each further window stands from the one before it.
constexpr QPoint kNextWindowStep(32, 32);

int VisibleMainWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::ranges::count_if(
        windows, [](const QWidget* window) { return qobject_cast<const MainWindow*>(window) && window->isVisible(); }));
}

// Centred on the screen, shifted by `step` for each window already open, and
// kept on the screen where it fits.
QPoint PlaceOnScreen(QSize size, const QRect& screen, QPoint step)
{
    QRect place({}, size);
    place.moveCenter(screen.center());
    place.translate(step);
    const int x = std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    const int y = std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

// Outside dialogs Qt's buttons answer Space only; Enter comes up to the
// window unhandled.
bool IsPlainEnter(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && !event.isAutoRepeat() && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

MainWindow::MainWindow(ProgramState& state, platform::Desktop& desktop, MainWindow* opener)
    : QMainWindow(opener, opener ? Qt::Window : Qt::WindowFlags()), state_(state), desktop_(desktop),
      settings_(desktop.folders.ProgramFolder())
{
    setObjectName("Tamsel");
    setFont(WindowFont());
    setWindowTitle(tr("Tamsel [%1 Names]").arg(AllEntries().size()));
    setWindowIcon(IconOf(Picture::Program));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint) &
                   ~Qt::WindowMaximizeButtonHint);
    buildFrame();
    buildPages();
    connectSignals();
    placeOnScreen(opener);
    setUpFirstView();
}

void MainWindow::buildFrame()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    header_ = new HeaderBand(client);
    header_->setGeometry(0, 0, 737, 60);
    sidebar_ = new Sidebar(client);
    sidebar_->setGeometry(0, 60, 145, 509);
    pages_ = new QTabWidget(client);
    pages_->setObjectName("PageControl1");
    pages_->setGeometry(144, 60, 593, 510);
    // Only the program switches pages: the hidden tab bar, which the page
    // control passes its focus on to, must not be a stop of the Tab key.
    pages_->setFocusPolicy(Qt::NoFocus);
    pages_->tabBar()->setFocusPolicy(Qt::NoFocus);
    statusBar_ = new SystemStatusBar(desktop_.systemFigures, settings_.homePage(), this);
    setStatusBar(statusBar_);
    setFixedSize(737, 591);
}

void MainWindow::buildPages()
{
    dictionaryPage_ = new DictionaryPage(state_.searchOptions, desktop_, pages_);
    pages_->addTab(dictionaryPage_, tr("Tamsel"));
    generatorPage_ = new GeneratorPage(desktop_, pages_);
    pages_->addTab(generatorPage_, tr("Name Generator"));
    // The support, contributor and more-software pages are built when first
    // shown: most runs never open them, and start-up stays short.
    pages_->addTab(new QWidget, tr("Support Us!"));
    pages_->addTab(new QWidget, tr("Contributor"));
    pages_->addTab(new QWidget, tr("More Software"));
    pages_->addTab(new QWidget, tr("Favourites"));
    pages_->addTab(new QWidget, tr("Popularity"));
}

void MainWindow::connectSignals()
{
    connect(sidebar_, &Sidebar::pageChosen, this, &MainWindow::showSidebarPage);
    connect(header_->homeButton(), &QToolButton::clicked, this, &MainWindow::openHomePage);
    connect(header_->aboutButton(), &QToolButton::clicked, this, &MainWindow::showAboutBox);
    connect(header_->updateButton(), &QToolButton::clicked, this, &MainWindow::checkForUpdate);
    connect(header_->donateButton(), &QToolButton::clicked, this, &MainWindow::openDonateDialog);
    connect(header_->icon(), &ClickLabel::doubleClicked, this, &MainWindow::openAnotherWindow);
    connect(header_->version(), &ClickLabel::doubleClicked, this, &MainWindow::openProgramFolder);
    connect(dictionaryPage_, &DictionaryPage::searchOptionsRequested, this, &MainWindow::openSearchOptions);
    connect(dictionaryPage_, &DictionaryPage::favouritesAddRequested, this, &MainWindow::addFavourites);
    connect(generatorPage_, &GeneratorPage::favouritesAddRequested, this, &MainWindow::addFavourites);
    connectPopularityRequests(dictionaryPage_);
    connectPopularityRequests(generatorPage_);
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

void MainWindow::setUpFirstView()
{
    generatorPage_->setNeedReload(true);
    recordProgramPath();
    pages_->tabBar()->hide();
    pages_->setCurrentWidget(dictionaryPage_);
    state_.searchOptions = SearchOptions{};
    generatorPage_->refreshCategoryList();
    header_->title()->setText(tr("Tamsel"));
    header_->copyright()->setText(tr("Copyright \u00A9 2015 Korvel Software"));
    dictionaryPage_->focusSearchBox();
    offerDonateDialog();
}

void MainWindow::placeOnScreen(const MainWindow* opener)
{
    const QScreen* screen = opener != nullptr ? opener->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
        move(PlaceOnScreen(size(), screen->availableGeometry(), kNextWindowStep * VisibleMainWindows()));
}

void MainWindow::recordProgramPath()
{
    if (!desktop_.userStrings.Write(setting_keys::kProgramKeyPath, QString::number(kProductNumber),
                                    desktop_.folders.ProgramFile()))
        desktop_.messageBoxes.Error(this, tr("Error creating system registry entry"));
}

void MainWindow::offerDonateDialog()
{
    const ShowAtStart decision = ReadShowAtStart(desktop_.userStrings, kProductNumber);
    if (decision.Error)
        desktop_.messageBoxes.Error(this, *decision.Error);
    else if (decision.Show)
        openDonateDialog();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The shared dictionary lists are constants; closing releases nothing
    // another window could still be using.
    event->accept();
    emit closed();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    QWidget* focused = focusWidget();
    auto* button = qobject_cast<QAbstractButton*>(focused);
    const bool pushable = qobject_cast<QPushButton*>(focused) || qobject_cast<QToolButton*>(focused);
    if (IsPlainEnter(*event) && pushable && button->isEnabled()) {
        button->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::showSidebarPage(SidebarPage page)
{
    switch (page) {
    case SidebarPage::Dictionary:
        pages_->setCurrentWidget(dictionaryPage_);
        break;
    case SidebarPage::Generator:
        pages_->setCurrentWidget(generatorPage_);
        break;
    case SidebarPage::Favourites:
        pages_->setCurrentWidget(builtFavouritesPage());
        // Another run or tamsel-lookup may have changed the file.
        favouritesPage_->reload();
        break;
    case SidebarPage::Popularity:
        pages_->setCurrentWidget(builtPopularityPage());
        popularityPage_->focusNameBox();
        break;
    case SidebarPage::Support:
        pages_->setCurrentWidget(builtSupportPage());
        break;
    case SidebarPage::MoreSoftware: {
        // The page is shown whether or not its list could be filled; a
        // failure is reported once the page is up.
        const std::optional<QString> error = builtMoreSoftwarePage()->fillIfEmpty();
        pages_->setCurrentWidget(moreSoftwarePage_);
        reportFailure(error);
        break;
    }
    }
    sidebar_->setCurrentPage(page);
}

void MainWindow::showContributorPage()
{
    pages_->setCurrentWidget(builtContributorPage());
    reportFailure(contributorPage_->fillIfEmpty());
}

void MainWindow::showSupportPage()
{
    pages_->setCurrentWidget(builtSupportPage());
}

void MainWindow::putPage(int index, QWidget* page, const QString& caption)
{
    QWidget* placeholder = pages_->widget(index);
    pages_->removeTab(index);
    pages_->insertTab(index, page, caption);
    delete placeholder;
}

SupportPage* MainWindow::builtSupportPage()
{
    if (!supportPage_) {
        supportPage_ = new SupportPage(desktop_, settings_, pages_);
        connect(supportPage_, &SupportPage::contributorListRequested, this, &MainWindow::showContributorPage);
        putPage(kSupportPage, supportPage_, tr("Support Us!"));
    }
    return supportPage_;
}

ContributorPage* MainWindow::builtContributorPage()
{
    if (!contributorPage_) {
        contributorPage_ = new ContributorPage(desktop_, pages_);
        connect(contributorPage_, &ContributorPage::supportRequested, this, &MainWindow::showSupportPage);
        putPage(kContributorPage, contributorPage_, tr("Contributor"));
    }
    return contributorPage_;
}

MoreSoftwarePage* MainWindow::builtMoreSoftwarePage()
{
    if (!moreSoftwarePage_) {
        moreSoftwarePage_ = new MoreSoftwarePage(desktop_, tr("Tamsel"), pages_);
        putPage(kMorePage, moreSoftwarePage_, tr("More Software"));
    }
    return moreSoftwarePage_;
}

FavouritesPage* MainWindow::builtFavouritesPage()
{
    if (!favouritesPage_) {
        favouritesPage_ = new FavouritesPage(state_.favourites, desktop_, pages_);
        putPage(kFavouritesPage, favouritesPage_, tr("Favourites"));
        connectPopularityRequests(favouritesPage_);
    }
    return favouritesPage_;
}

PopularityPage* MainWindow::builtPopularityPage()
{
    if (!popularityPage_) {
        popularityPage_ = new PopularityPage(desktop_, pages_);
        putPage(kPopularityPage, popularityPage_, tr("Popularity"));
    }
    return popularityPage_;
}

// The glances beside the meanings and the "Show Popularity" commands of the
// name lists of a page open the chart.
void MainWindow::connectPopularityRequests(QWidget* page)
{
    for (PopularityGlance* glance : page->findChildren<PopularityGlance*>())
        connect(glance, &PopularityGlance::chartRequested, this,
                [this](const QString& name) { showPopularity({name}); });
    for (QAction* command : page->findChildren<QAction*>(QStringLiteral("ShowPopularity"))) {
        const auto* list = qobject_cast<QAbstractItemView*>(command->parent());
        if (list != nullptr)
            connect(command, &QAction::triggered, this, [this, list] { showPopularity(SelectedTexts(*list)); });
    }
}

void MainWindow::showPopularity(const QStringList& names)
{
    if (names.isEmpty())
        return;
    builtPopularityPage()->showNames(names.mid(0, PopularityPage::kMostNames));
    showSidebarPage(SidebarPage::Popularity);
}

void MainWindow::addFavourites(const QStringList& names)
{
    if (!names.isEmpty())
        reportFailure(state_.favourites.add(names));
}

void MainWindow::reportFailure(const std::optional<QString>& error)
{
    if (error)
        desktop_.messageBoxes.Error(this, *error);
}

void MainWindow::openHomePage()
{
    OpenLinkTarget(desktop_.shell, this, settings_.homePage());
}

void MainWindow::openProgramFolder()
{
    desktop_.shell.Open(this, desktop_.folders.ProgramFolder());
}

void MainWindow::openSearchOptions()
{
    SearchOptionsDialog dialog(state_.searchOptions, this);
    dialog.exec();
}

void MainWindow::openDonateDialog()
{
    desktop_.dialogs.RunDonateDialog(this, desktop_, tr("Tamsel"), kProductNumber);
}

void MainWindow::showAboutBox()
{
    RunAboutBox(this, desktop_, settings_);
}

void MainWindow::checkForUpdate()
{
    RunUpdateChecker(this, desktop_, settings_, QString::fromLatin1(kProgramVersion), kProductNumber);
}

void MainWindow::openAnotherWindow()
{
    auto* another = new MainWindow(state_, desktop_, this);
    another->show();
}

} // namespace tamsel::ui
