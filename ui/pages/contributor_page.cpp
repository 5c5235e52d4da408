/*
 * Fills a grid with the contributor list and shows the selected row's fields in the panel above
 * it. The constructor builds the panel, the grid and the support button; the grid has no rows
 * until fillIfEmpty writes the lines to a file and loads it into the list model. After that the
 * selection drives the page: showSelectedContributor reads the row's cells and showLinks stores
 * the addresses on the link buttons, where openLink finds them at a click. The Field numbers tie
 * model columns, link buttons and the hidden column together.
 */
#include "ui/pages/contributor_page.h"

#include "core/list_file.h"
#include "platform/web_address.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/pages/contributor_page_names.h"
#include "ui/pictures/program_pictures.h"
#include "ui/web_links.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/list_grid.h"
#include "ui/widgets/list_table_model.h"
#include "ui/widgets/palette_colour.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace tamsel::ui {
namespace {

namespace names = contributor_page_names;

// Where each control stands; the link buttons stand in a row, one pitch
// apart.
namespace place {
constexpr QRect kDetailsPanel(kPageLeft, 8, kPageContentWidth, 124);
constexpr QPoint kNameCaption(12, 10);
constexpr QPoint kContributionCaption(256, 10);
constexpr QRect kName(12, 30, 236, 32);
// Measured inside the panel: 268 is the left edge of 256 plus a right margin of 12, the same
// margin as on the panel's left side.
constexpr QRect kContribution(256, 28, kPageContentWidth - 268, 84);
constexpr QRect kFirstLinkButton(12, 76, 32, 32);
constexpr int kLinkButtonPitch = 40;
constexpr QPoint kGridCaption(kPageLeft, 142);
constexpr QRect kGrid(kPageLeft, 160, kPageContentWidth, 288);
constexpr QRect kSupportButton(kPageLeft, 456, kPageContentWidth, 36);
} // namespace place

const QString kNoTarget = QStringLiteral("-");

// Used as column numbers of the model, so the order must match Columns() and kColumnWidths: kName
// is column 0 and kContribution column 5.
enum Field { kName, kWebsite, kFacebook, kTwitter, kGooglePlus, kContribution };

struct LinkButton {
    const char* name;
    Field field;
    LinkPicture picture;
    const char* hint;
};

// One index runs through this table, links_ and the targets array, so a new link needs an entry in
// all three. The hints are only marked for translation here; createDetailsPanel translates them
// when it builds the buttons.
constexpr LinkButton kLinkButtons[] = {
    {names::kWebsiteButton, kWebsite, LinkPicture::Website,
     QT_TRANSLATE_NOOP("tamsel::ui::ContributorPage", "Website")},
    {names::kFacebookButton, kFacebook, LinkPicture::Facebook,
     QT_TRANSLATE_NOOP("tamsel::ui::ContributorPage", "Facebook")},
    {names::kTwitterButton, kTwitter, LinkPicture::Twitter,
     QT_TRANSLATE_NOOP("tamsel::ui::ContributorPage", "Twitter")},
    {names::kGooglePlusButton, kGooglePlus, LinkPicture::GooglePlus,
     QT_TRANSLATE_NOOP("tamsel::ui::ContributorPage", "Google Plus")},
};

std::vector<ListColumn> Columns()
{
    return {{ContributorPage::tr("Name")},        {ContributorPage::tr("Website")},
            {ContributorPage::tr("Facebook")},    {ContributorPage::tr("Twitter")},
            {ContributorPage::tr("Google Plus")}, {ContributorPage::tr("Contribution")}};
}

// The last width belongs to the Contribution column, which createGrid hides.
constexpr int kColumnWidths[] = {184, 120, 75, 75, 75, 75};

} // namespace

// The model is made before the body runs because createGrid hands it to the grid. The lines are
// kept as a view, not copied.
ContributorPage::ContributorPage(platform::Desktop& desktop, QWidget* parent,
                                 std::span<const std::u16string_view> lines)
    : QWidget(parent), desktop_(desktop), lines_(lines), rows_(new ListTableModel(Columns(), this))
{
    setObjectName(QLatin1String(names::kPage));
    setMinimumSize(kPageSize);
    createDetailsPanel();
    createGrid();
    createSupportButton();
}

void ContributorPage::createDetailsPanel()
{
    auto* panel = Place(new QFrame(this), names::kDetailsPanel, place::kDetailsPanel);
    panel->setFrameShape(QFrame::StyledPanel);
    PlaceLabel(panel, nullptr, tr("Contributor Name :"), place::kNameCaption);
    PlaceLabel(panel, nullptr, tr("Contribution : "), place::kContributionCaption);

    // Names come from the list: shown as they are, so "&" is one ampersand.
    name_ = PlaceText(panel, names::kName, kNoTarget, place::kName);
    name_->setFont(BoldFont(18));
    SetColour(name_, kTextBlue);

    contribution_ = Place(new QPlainTextEdit(panel), names::kContribution, place::kContribution);
    contribution_->setReadOnly(true);

    for (std::size_t i = 0; i < links_.size(); ++i) {
        const LinkButton& link = kLinkButtons[i];
        // Button i is shifted by i pitches: the fourth starts at 12 + 3 * 40 = 132 and ends before
        // 164, clear of the contribution box at 256.
        const QRect geometry = place::kFirstLinkButton.translated(static_cast<int>(i) * place::kLinkButtonPitch, 0);
        QToolButton* button = Place(new QToolButton(panel), link.name, geometry);
        button->setIcon(LinkIcon(link.picture));
        button->setIconSize({28, 28});
        button->setAutoRaise(true);
        button->setToolTip(tr(link.hint));
        button->setCursor(Qt::PointingHandCursor);
        // With no contributor selected there is nothing to open, so the buttons start without a
        // target and disabled until showLinks updates them.
        SetTarget(button, kNoTarget);
        button->setEnabled(false);
        connect(button, &QToolButton::clicked, this, [this, button] { openLink(button); });
        links_[i] = button;
    }
}

void ContributorPage::createGrid()
{
    PlaceLabel(this, nullptr, tr("Contributor List :"), place::kGridCaption);
    // Rows stay in list order until the user sorts by a column.
    grid_ = PlaceListGrid(this, names::kGrid, place::kGrid, rows_, kColumnWidths, -1);
    // Hiding affects only the view: the model keeps the column, and showSelectedContributor reads
    // the contribution text from it.
    grid_->setColumnHidden(kContribution, true);
    // The selection model comes with the grid's model, so this must follow PlaceListGrid. Setting
    // another model on the grid later would replace the selection model and lose this connection.
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ContributorPage::showSelectedContributor);
}

void ContributorPage::createSupportButton()
{
    QPushButton* button =
        PlaceGreenButton(this, names::kSupportButton, tr("How to Support Us?"), place::kSupportButton);
    connect(button, &QPushButton::clicked, this, &ContributorPage::supportRequested);
}

std::optional<QString> ContributorPage::fillIfEmpty()
{
    // The lines are read here, when the file is written, and not in the constructor; this is why
    // they must still be alive at this call.
    return FillListGridIfEmpty(*grid_, *rows_, desktop_.folders, QStringLiteral("Contributor.txt"),
                               [this](const std::string& path) { return WriteUtf16LinesCrLf(path, lines_); });
}

void ContributorPage::showSelectedContributor()
{
    // Everything is reset first, so without a selected row the panel ends up blank and the four
    // targets are "-".
    name_->clear();
    contribution_->clear();
    std::array<QString, 4> targets;
    targets.fill(kNoTarget);
    if (const std::optional<int> row = CurrentSelectedRow(*grid_->selectionModel())) {
        name_->setText(rows_->text(*row, kName));
        for (std::size_t i = 0; i < targets.size(); ++i)
            targets[i] = rows_->text(*row, kLinkButtons[i].field);
        contribution_->setPlainText(rows_->text(*row, kContribution));
    }
    showLinks(targets);
}

void ContributorPage::showLinks(const std::array<QString, 4>& targets)
{
    for (std::size_t i = 0; i < links_.size(); ++i) {
        // The target is replaced even when it is no web address, so a button does not keep the
        // address of the contributor shown before.
        SetTarget(links_[i], targets[i]);
        links_[i]->setEnabled(platform::IsWebAddress(targets[i]));
    }
}

void ContributorPage::openLink(QAbstractButton* clicked)
{
    // Takes the address from the button itself, so this method needs to know neither the selected
    // row nor the button's position in links_.
    OpenLinkTarget(desktop_.shell, window(), TargetOf(clicked));
}

} // namespace tamsel::ui
