/*
 * Builds the fixed-size main window and routes its commands: header buttons, sidebar choices, page
 * requests and key presses end in the member functions here. The constructor lays out the frame,
 * then the pages, then the connections, because each stage uses pointers set by the one before.
 * Apart from the dictionary, a page starts as an empty placeholder, and its builder function swaps
 * in the real page on first use. Further windows get the same state_ and desktop_ by reference, so
 * favourites and search options belong to the run and not to one window.
 */
#include "ui/main_window.h"

#include "core/name_tables.h"
#include "ui/data/user_name_folder.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/search_options_dialog.h"
#include "ui/dialogs/update_checker.h"
#include "ui/fonts.h"
#include "ui/main_window_names.h"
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
#include "ui/widgets/controls.h"
#include "ui/widgets/focus_frame.h"
#include "ui/widgets/header_band.h"
#include "ui/widgets/popularity_glance.h"
#include "ui/widgets/sidebar.h"
#include "ui/widgets/system_status_bar.h"
#include "ui/widgets/widget_names.h"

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
#include <QToolTip>

#include <algorithm>

namespace tamsel::ui {
namespace {

namespace names = main_window_names;

// The window's fixed size and where the parts of its frame stand; the status
// bar takes the bottom.
constexpr QSize kWindowSize(737, 591);
namespace place {
// The pages end at x 144 + 593 = 737 and y 60 + 510 = 570, which leaves 21 pixels of the window's
// 591 for the status bar. Sidebar and pages overlap in the one pixel column x = 144.
constexpr QRect kHeaderBand(0, 0, 737, 60);
constexpr QRect kSidebar(0, 60, 145, 509);
constexpr QRect kPages(144, 60, 593, 510);
} // namespace place

// How far each further window stands from the one before it.
constexpr QPoint kNextWindowStep(32, 32);

// Where the other main windows stand.
QList<QPoint> OtherWindowPlaces(const QWidget* self)
{
    // Hidden windows don't count, so a closed one gives its place back. Dialogs and pop-ups are
    // top-level widgets too; the cast filters them out.
    QList<QPoint> places;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != self && qobject_cast<const MainWindow*>(window) && window->isVisible())
            places.append(window->pos());
    return places;
}

// Centred on the screen, then `step` steps below and to the right; a window
// that would cross the screen's right or bottom edge wraps round to its
// left or top.
QPoint SteppedPlace(QSize size, const QRect& screen, int step)
{
    // On a 1920 by 1040 screen at the origin, the 737 by 591 window starts from the corner (591,
    // 224).
    QRect centred({}, size);
    centred.moveCenter(screen.center());
    // Counts the positions along each axis at which the window still fits: 1184 and 450 in the
    // example above. A window larger than the screen gets 1, and any number modulo 1 is 0, so it
    // stands at the top left corner.
    const int roomX = std::max(1, screen.width() - size.width() + 1);
    const int roomY = std::max(1, screen.height() - size.height() + 1);
    // Offsets are taken from the screen's own corner, which is not (0, 0) on a second monitor, and
    // that corner is added back at the end. In the example, step 7 gives y = 224 + 224 = 448,
    // which still fits; step 8 gives 480 % 450 = 30, while x simply moves on to 847.
    const int x = (std::max(0, centred.x() - screen.left()) + step * kNextWindowStep.x()) % roomX;
    const int y = (std::max(0, centred.y() - screen.top()) + step * kNextWindowStep.y()) % roomY;
    return screen.topLeft() + QPoint(x, y);
}

// The first step no other window stands on, so that a new window never
// hides another exactly.
QPoint FreePlace(QSize size, const QRect& screen, const QList<QPoint>& taken)
{
    // The limit ends the search where steps cannot help: on a screen no larger than the window,
    // each step yields the same place.
    constexpr int kMostSteps = 1000;
    for (int step = 0; step < kMostSteps; ++step) {
        const QPoint place = SteppedPlace(size, screen, step);
        if (!taken.contains(place))
            return place;
    }
    // Reached only when each place tried was taken; the new window may then cover another one.
    return SteppedPlace(size, screen, static_cast<int>(taken.size()));
}

// Names one name, or counts several.
QString NamesText(const QStringList& names)
{
    // The count is passed to tr() as its number argument, so that a translation can choose the
    // right plural form.
    return names.size() == 1 ? QStringLiteral("\"%1\"").arg(names.front())
                             : MainWindow::tr("%n names", nullptr, static_cast<int>(names.size()));
}

// Outside dialogs Qt's buttons answer Space only; Enter comes up to the
// window unhandled.
bool IsPlainEnter(const QKeyEvent& event)
{
    // The keypad's Enter key carries KeypadModifier, which is masked out so that both keys count.
    // Repeats are refused, or holding the key down would click the button again and again.
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && !event.isAutoRepeat() && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// The opener becomes the Qt parent as well, so it owns the further window and destroys it along
// with itself. The order of the calls below matters: placing needs the size that buildFrame()
// fixes, and the first view needs the header and the dictionary page.
MainWindow::MainWindow(ProgramState& state, platform::Desktop& desktop, MainWindow* opener)
    : QMainWindow(opener, opener ? Qt::Window : Qt::WindowFlags()), state_(state), desktop_(desktop),
      settings_(desktop.folders.ProgramFolder())
{
    setObjectName(QLatin1String(names::kWindow));
    setFont(WindowFont());
    ShowFocusAlways(this);
    setWindowTitle(tr("Tamsel [%1 Names]").arg(EntryCount()));
    setWindowIcon(IconOf(Picture::Program));
    // Set before the window is shown, because changing the flags of a visible window hides it.
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint) &
                   ~Qt::WindowMaximizeButtonHint);
    buildFrame();
    buildPages();
    connectSignals();
    placeOnScreen(opener);
    setUpFirstView();
}

// Creates the header, sidebar, page control and status bar at their fixed places. No layout
// manager is involved, so a change to one rectangle must be matched by hand in its neighbours.
void MainWindow::buildFrame()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    header_ = Place(new HeaderBand(client), nullptr, place::kHeaderBand);
    sidebar_ = Place(new Sidebar(client), nullptr, place::kSidebar);
    pages_ = Place(new QTabWidget(client), names::kPages, place::kPages);
    // Only the program switches pages: the hidden tab bar, which the page
    // control passes its focus on to, must not be a stop of the Tab key.
    pages_->setFocusPolicy(Qt::NoFocus);
    pages_->tabBar()->setFocusPolicy(Qt::NoFocus);
    statusBar_ = new SystemStatusBar(desktop_.systemFigures, settings_.homePage(), this);
    setStatusBar(statusBar_);
    // placeOnScreen() reads this size back through size() before the window has ever been shown.
    setFixedSize(kWindowSize);
}

void MainWindow::buildPages()
{
    // The one real page at start-up. connectSignals() and setUpFirstView() use it without a null
    // check.
    dictionaryPage_ = new DictionaryPage(state_.searchOptions, desktop_, pages_);
    pages_->addTab(dictionaryPage_, tr("Tamsel"));
    // The other pages are built when first shown: most runs never open
    // them, and start-up stays short.
    pages_->addTab(new QWidget, tr("Name Generator"));
    // The order of these tabs must match the page index constants in the class, from 1 for the
    // generator to 6 for popularity, because putPage() finds a placeholder by its index alone.
    pages_->addTab(new QWidget, tr("Support Us!"));
    pages_->addTab(new QWidget, tr("Contributor"));
    pages_->addTab(new QWidget, tr("More Software"));
    pages_->addTab(new QWidget, tr("Favourites"));
    pages_->addTab(new QWidget, tr("Popularity"));
}

// Connects what exists from the start. Pages built later have their signals connected in their own
// builders, once, at the moment they are created.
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
    connectPopularityRequests(dictionaryPage_);
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    // Goes through close(), so the shortcut ends in closeEvent() and emits closed() just as the
    // title bar's button does.
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

// Runs inside the constructor, before the caller shows the window, and for further windows as well
// as the first. Messages about a failed registry entry or the donate decision can therefore come
// up ahead of the window itself.
void MainWindow::setUpFirstView()
{
    recordProgramPath();
    MakeUserNameFolder(desktop_.folders);
    pages_->tabBar()->hide();
    pages_->setCurrentWidget(dictionaryPage_);
    // The options live in the shared ProgramState, so this puts them back to their defaults for
    // the whole run.
    state_.searchOptions = SearchOptions{};
    header_->title()->setText(tr("Tamsel"));
    header_->copyright()->setText(tr("Copyright \u00A9 2015 Korvel Software"));
    dictionaryPage_->focusSearchBox();
    offerDonateDialog();
}

void MainWindow::placeOnScreen(const MainWindow* opener)
{
    // A further window opens on the monitor its opener stands on. With no screen at all the window
    // is not moved, and the window system chooses the place.
    const QScreen* screen = opener != nullptr ? opener->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
        move(FreePlace(size(), screen->availableGeometry(), OtherWindowPlaces(this)));
}

// Stores the path of the program file under the product number. A failure is reported, but
// start-up goes on.
void MainWindow::recordProgramPath()
{
    if (!desktop_.userStrings.Write(setting_keys::kProgramKeyPath, QString::number(kProductNumber),
                                    desktop_.folders.ProgramFile()))
        desktop_.messageBoxes.Error(this, tr("Error creating system registry entry"));
}

void MainWindow::offerDonateDialog()
{
    // An error takes precedence: it is reported and the dialog is not offered in that case.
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
    // Emitted after the event is accepted, so listeners hear of a close that is going ahead.
    emit closed();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // May be null when nothing in the window has had the focus; the casts then give null too, and
    // the key goes to the base class.
    QWidget* focused = focusWidget();
    auto* button = qobject_cast<QAbstractButton*>(focused);
    // Check boxes and radio buttons are abstract buttons as well, but are left out here, so Enter
    // doesn't toggle them. When this is true, `button` cannot be null, which the condition below
    // relies on.
    const bool pushable = qobject_cast<QPushButton*>(focused) || qobject_cast<QToolButton*>(focused);
    if (IsPlainEnter(*event) && pushable && button->isEnabled()) {
        button->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The one way to a page that also marks its sidebar entry. Code that opens a page for the user,
// such as showPopularity(), calls it too, which is why the entry is set at the end and not left to
// the sidebar's own click.
void MainWindow::showSidebarPage(SidebarPage page)
{
    switch (page) {
    case SidebarPage::Dictionary:
        pages_->setCurrentWidget(dictionaryPage_);
        break;
    case SidebarPage::Generator:
        pages_->setCurrentWidget(builtGeneratorPage());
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

// Leaves the sidebar's mark as it was, since SidebarPage has no case for contributors in the
// switch above. The page is shown first so that a failure message appears over it.
void MainWindow::showContributorPage()
{
    pages_->setCurrentWidget(builtContributorPage());
    reportFailure(contributorPage_->fillIfEmpty());
}

void MainWindow::showSupportPage()
{
    pages_->setCurrentWidget(builtSupportPage());
}

// Swaps the placeholder at `index` for the real page. Removing tab 1 moves tab 2 down to 1, and
// inserting at 1 pushes it back to 2, so the other index constants stay valid.
void MainWindow::putPage(int index, QWidget* page, const QString& caption)
{
    // Fetched before the removal, after which the index would name the next tab. removeTab() does
    // not delete the widget, hence the delete below.
    QWidget* placeholder = pages_->widget(index);
    pages_->removeTab(index);
    pages_->insertTab(index, page, caption);
    delete placeholder;
}

GeneratorPage* MainWindow::builtGeneratorPage()
{
    // The member pointer doubles as the "already built" mark, here and in the other builders, so a
    // page is created and connected at most once per window.
    if (!generatorPage_) {
        generatorPage_ = new GeneratorPage(desktop_, pages_);
        putPage(kGeneratorPage, generatorPage_, tr("Name Generator"));
        connect(generatorPage_, &GeneratorPage::favouritesAddRequested, this, &MainWindow::addFavourites);
        connectPopularityRequests(generatorPage_);
        // Done on the first build only; later visits through the sidebar return the page without
        // refreshing its categories from here.
        generatorPage_->setNeedReload(true);
        generatorPage_->refreshCategoryList();
    }
    return generatorPage_;
}

SupportPage* MainWindow::builtSupportPage()
{
    if (!supportPage_) {
        supportPage_ = new SupportPage(desktop_, settings_, pages_);
        // The support and contributor pages lead to each other: this request builds the
        // contributor page, whose own request comes back through showSupportPage().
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
    // No popularity requests are connected for this page, as it is where those requests lead.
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
    // Finds only the children that exist now, so the page must be fully constructed before the
    // call. A second call for the same page would connect everything twice and open the chart
    // twice per request.
    for (PopularityGlance* glance : page->findChildren<PopularityGlance*>())
        connect(glance, &PopularityGlance::chartRequested, this, &MainWindow::showTrendChart);
    for (QAction* command : page->findChildren<QAction*>(QLatin1String(widget_names::kShowPopularity))) {
        // The parent of a command tells which list it acts on; a command with another kind of
        // parent is skipped. The lambda reads the selection when the command is triggered, not
        // now, and the captured list outlives its child, the command.
        const auto* list = qobject_cast<QAbstractItemView*>(command->parent());
        if (list != nullptr)
            connect(command, &QAction::triggered, this, [this, list] { showPopularity(SelectedTexts(*list)); });
    }
}

void MainWindow::showPopularity(const QStringList& names)
{
    if (names.isEmpty())
        return;
    // Names beyond the page's limit are dropped from the end. The chart is set before the switch,
    // so the page comes up with its new content.
    builtPopularityPage()->showNames(names.mid(0, PopularityPage::kMostNames));
    showSidebarPage(SidebarPage::Popularity);
}

void MainWindow::showTrendChart(const QString& name, SexChoice sexes)
{
    builtPopularityPage()->showBirthsOf(name, sexes);
    showSidebarPage(SidebarPage::Popularity);
}

void MainWindow::addFavourites(const QStringList& names)
{
    if (names.isEmpty())
        return;
    // What the file holds now (another program may have changed it) tells
    // whether the names were there already. A file that cannot be read is
    // reported once, by the add that fails the same way.
    (void)state_.favourites.reload();
    // A copy taken before the add, to compare sizes afterwards. If the list grows from 5 to 6
    // while three names were passed, one new name is enough for the text "Added 3 names to
    // Favourites"; with no growth they count as already there.
    const QStringList before = state_.favourites.names();
    const std::optional<QString> error = state_.favourites.add(names);
    if (error) {
        reportFailure(error);
        return;
    }
    const bool added = state_.favourites.names().size() > before.size();
    confirmFavourites(added ? tr("Added %1 to Favourites").arg(NamesText(names))
                            : tr("%1 already in Favourites").arg(NamesText(names)));
}

// A short sign beside the list the names came from, gone by itself.
void MainWindow::confirmFavourites(const QString& text)
{
    constexpr int kShownMilliseconds = 2000;
    // The focus is taken to be still on the list the command came from; with no focus the window
    // itself serves as anchor. The tip starts at the widget's left edge, halfway down.
    QWidget* list = focusWidget() != nullptr ? focusWidget() : this;
    const QPoint place = list->mapToGlobal(QPoint(0, list->height() / 2));
    QToolTip::showText(place, text, list, QRect(), kShownMilliseconds);
}

// Takes the optional error just as the pages and the favourites return it; an empty one means
// success and shows nothing.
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
    // Called however the dialog was closed, since the result of exec() is not looked at.
    dictionaryPage_->showPopularityFilter();
}

void MainWindow::openDonateDialog()
{
    // The dialog is a function held in the shared state and may be unset; the donate button and
    // the offer at start then do nothing.
    if (state_.runDonateDialog)
        state_.runDonateDialog(this, desktop_, tr("Tamsel"), kProductNumber);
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
    // Passing `this` makes the new window a child of this one and puts it on the same screen, one
    // or more steps away from the windows already visible.
    auto* another = new MainWindow(state_, desktop_, this);
    another->show();
}

} // namespace tamsel::ui
