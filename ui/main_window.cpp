#include "ui/main_window.h"

#include "core/name_tables.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/search_options_dialog.h"
#include "ui/dialogs/update_checker.h"
#include "ui/fonts.h"
#include "ui/pages/contributor_page.h"
#include "ui/pages/dictionary_page.h"
#include "ui/pages/generator_page.h"
#include "ui/pages/more_software_page.h"
#include "ui/pages/support_page.h"
#include "ui/pictures/icons.h"
#include "ui/settings/show_at_start.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/header_band.h"
#include "ui/widgets/sidebar.h"
#include "ui/widgets/system_status_bar.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace tamsel::ui {
namespace {

const QString kProgramKey = "Software\\Korvel";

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
    BuildFrame();
    BuildPages();
    ConnectHandlers();
    FormCreate();
}

void MainWindow::BuildFrame()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    header_ = new HeaderBand(client);
    header_->setGeometry(0, 0, 737, 60);
    sidebar_ = new Sidebar(client);
    sidebar_->setGeometry(0, 60, 145, 509);
    PageControl1_ = new QTabWidget(client);
    PageControl1_->setObjectName("PageControl1");
    PageControl1_->setGeometry(144, 60, 593, 510);
    statusBar_ = new SystemStatusBar(desktop_.systemFigures, settings_.HomePage(), this);
    setStatusBar(statusBar_);
    setFixedSize(737, 591);
}

void MainWindow::BuildPages()
{
    shtTamsel_ = new DictionaryPage(state_.searchOptions, desktop_, PageControl1_);
    PageControl1_->addTab(shtTamsel_, tr("Tamsel"));
    shtNG_ = new GeneratorPage(desktop_, PageControl1_);
    PageControl1_->addTab(shtNG_, tr("Name Generator"));
    // The support, contributor and more-software pages are built when first
    // shown: most runs never open them, and start-up stays short.
    PageControl1_->addTab(new QWidget, tr("Support Us!"));
    PageControl1_->addTab(new QWidget, tr("Contributor"));
    PageControl1_->addTab(new QWidget, tr("More Software"));
}

void MainWindow::ConnectHandlers()
{
    connect(sidebar_, &Sidebar::clicked, this, &MainWindow::SidebarClick);
    connect(header_->HomeButton(), &QToolButton::clicked, this, &MainWindow::btnHomeClick);
    connect(header_->AboutButton(), &QToolButton::clicked, this, &MainWindow::btnAboutClick);
    connect(header_->UpdateButton(), &QToolButton::clicked, this, &MainWindow::btnUpdateClick);
    connect(header_->DonateButton(), &QToolButton::clicked, this, &MainWindow::Button3Click2);
    connect(header_->Icon(), &ClickLabel::doubleClicked, this, &MainWindow::IconDblClick);
    connect(header_->Version(), &ClickLabel::doubleClicked, this, &MainWindow::luDblClick);
    connect(shtTamsel_, &DictionaryPage::searchOptionsRequested, this, &MainWindow::Button4Click);
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

void MainWindow::FormCreate()
{
    shtNG_->SetNeedReload(true);
    RecordProgramPath();
    PageControl1_->tabBar()->hide();
    PageControl1_->setCurrentWidget(shtTamsel_);
    state_.searchOptions = SearchOptions{};
    shtNG_->Button7Click();
    static_cast<QLabel*>(header_->Title())->setText(tr("Tamsel"));
    static_cast<QLabel*>(header_->Copyright())->setText(tr("Copyright \u00A9 2015 Korvel Software"));
    DonateDecision();
}

void MainWindow::RecordProgramPath()
{
    if (!desktop_.userStrings.Write(kProgramKey, QString::number(kProductNumber), desktop_.folders.ProgramFile()))
        desktop_.messageBoxes.Error(this, tr("Error creating system registry entry"));
}

void MainWindow::DonateDecision()
{
    const ShowAtStart decision = ReadShowAtStart(desktop_.userStrings, kProductNumber);
    if (decision.Error)
        desktop_.messageBoxes.Error(this, *decision.Error);
    else if (decision.Show)
        Button3Click2();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The shared dictionary lists are constants; closing releases nothing
    // another window could still be using.
    event->accept();
    emit closed();
}

void MainWindow::SidebarClick(int tag)
{
    switch (tag) {
    case 0:
        PageControl1_->setCurrentWidget(shtTamsel_);
        break;
    case 1:
        PageControl1_->setCurrentWidget(shtNG_);
        break;
    case 3:
        PageControl1_->setCurrentWidget(SupportPageBuilt());
        break;
    case 11: {
        // The page is shown whether or not its list could be filled; a
        // failure is reported once the page is up.
        const std::optional<QString> error = MorePageBuilt()->FillIfEmpty();
        PageControl1_->setCurrentWidget(shtMore_);
        ReportFailure(error);
        break;
    }
    default:
        return;
    }
    sidebar_->SetDown(tag);
}

void MainWindow::sBitBtn1Click()
{
    PageControl1_->setCurrentWidget(ContributorPageBuilt());
    ReportFailure(shtContrib_->FillIfEmpty());
}

void MainWindow::btnHTSUClick()
{
    PageControl1_->setCurrentWidget(SupportPageBuilt());
}

void MainWindow::PutPage(int index, QWidget* page, const QString& caption)
{
    QWidget* placeholder = PageControl1_->widget(index);
    PageControl1_->removeTab(index);
    PageControl1_->insertTab(index, page, caption);
    delete placeholder;
}

SupportPage* MainWindow::SupportPageBuilt()
{
    if (!shtSU_) {
        shtSU_ = new SupportPage(desktop_, settings_, PageControl1_);
        connect(shtSU_, &SupportPage::contributorListRequested, this, &MainWindow::sBitBtn1Click);
        PutPage(kSupportPage, shtSU_, tr("Support Us!"));
    }
    return shtSU_;
}

ContributorPage* MainWindow::ContributorPageBuilt()
{
    if (!shtContrib_) {
        shtContrib_ = new ContributorPage(desktop_, PageControl1_);
        connect(shtContrib_, &ContributorPage::supportRequested, this, &MainWindow::btnHTSUClick);
        PutPage(kContributorPage, shtContrib_, tr("Contributor"));
    }
    return shtContrib_;
}

MoreSoftwarePage* MainWindow::MorePageBuilt()
{
    if (!shtMore_) {
        shtMore_ = new MoreSoftwarePage(desktop_, tr("Tamsel"), PageControl1_);
        PutPage(kMorePage, shtMore_, tr("More Software"));
    }
    return shtMore_;
}

void MainWindow::ReportFailure(const std::optional<QString>& error)
{
    if (error)
        desktop_.messageBoxes.Error(this, *error);
}

void MainWindow::btnHomeClick()
{
    desktop_.shell.Open(this, settings_.HomePage(), platform::ShowMode::Show);
}

void MainWindow::luDblClick()
{
    desktop_.shell.Open(this, desktop_.folders.ProgramFolder(), platform::ShowMode::Show);
}

void MainWindow::Button4Click()
{
    SearchOptionsDialog dialog(state_.searchOptions, this);
    dialog.exec();
}

void MainWindow::Button3Click2()
{
    state_.showDonateDialog(this, desktop_, tr("Tamsel"), kProductNumber);
}

void MainWindow::btnAboutClick()
{
    RunAboutBox(this, desktop_, settings_);
}

void MainWindow::btnUpdateClick()
{
    RunUpdateChecker(this, desktop_, settings_, header_->Version()->text().trimmed(), kProductNumber);
}

void MainWindow::IconDblClick()
{
    auto* another = new MainWindow(state_, desktop_, this);
    another->show();
}

} // namespace tamsel::ui
