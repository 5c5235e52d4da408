#include "ui/pages/contributor_page.h"

#include "core/list_file.h"
#include "platform/web_address.h"
#include "ui/pictures/program_pictures.h"
#include "ui/web_links.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/green_button.h"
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

const QString kNoTarget = QStringLiteral("-");

enum Field { kName, kWebsite, kFacebook, kTwitter, kGooglePlus, kContribution };

struct LinkButton {
    const char* name;
    Field field;
    LinkPicture picture;
    const char* hint;
};

constexpr LinkButton kLinkButtons[] = {
    {"cHome", kWebsite, LinkPicture::Website, QT_TRANSLATE_NOOP("tamsel::ui::ContributorPage", "Website")},
    {"cFB", kFacebook, LinkPicture::Facebook, QT_TRANSLATE_NOOP("tamsel::ui::ContributorPage", "Facebook")},
    {"cTwitter", kTwitter, LinkPicture::Twitter, QT_TRANSLATE_NOOP("tamsel::ui::ContributorPage", "Twitter")},
    {"cGPlus", kGooglePlus, LinkPicture::GooglePlus, QT_TRANSLATE_NOOP("tamsel::ui::ContributorPage", "Google Plus")},
};

std::vector<ListColumn> Columns()
{
    return {{ContributorPage::tr("Name")},        {ContributorPage::tr("Website")},
            {ContributorPage::tr("Facebook")},    {ContributorPage::tr("Twitter")},
            {ContributorPage::tr("Google Plus")}, {ContributorPage::tr("Contribution")}};
}

constexpr int kColumnWidths[] = {184, 120, 75, 75, 75, 75};

} // namespace

ContributorPage::ContributorPage(platform::Desktop& desktop, QWidget* parent,
                                 std::span<const std::u16string_view> lines)
    : QWidget(parent), desktop_(desktop), lines_(lines), rows_(new ListTableModel(Columns(), this))
{
    setObjectName(QStringLiteral("shtContrib"));
    setMinimumSize(kPageSize);
    createDetailsPanel();
    createGrid();
    createSupportButton();
}

void ContributorPage::createDetailsPanel()
{
    auto* panel = Place(new QFrame(this), "pnlContributor", {kPageLeft, 8, kPageContentWidth, 124});
    panel->setFrameShape(QFrame::StyledPanel);
    MakeLabel(panel, nullptr, tr("Contributor Name :"), {12, 10});
    MakeLabel(panel, nullptr, tr("Contribution : "), {256, 10});

    // Names come from the list: shown as they are, so "&" is one ampersand.
    name_ = Place(new QLabel(kNoTarget, panel), "lblCName", {12, 30, 236, 32});
    name_->setTextFormat(Qt::PlainText);
    name_->setFont(BoldFont(18));
    SetColour(name_, LinkBlue());

    contribution_ = Place(new QPlainTextEdit(panel), "mContribution", {256, 28, kPageContentWidth - 268, 84});
    contribution_->setReadOnly(true);

    for (std::size_t i = 0; i < links_.size(); ++i) {
        const LinkButton& link = kLinkButtons[i];
        const int x = 12 + static_cast<int>(i) * 40;
        QToolButton* button = Place(new QToolButton(panel), link.name, {x, 76, 32, 32});
        button->setIcon(LinkIcon(link.picture));
        button->setIconSize({28, 28});
        button->setAutoRaise(true);
        button->setToolTip(tr(link.hint));
        button->setCursor(Qt::PointingHandCursor);
        SetTarget(button, kNoTarget);
        button->setEnabled(false);
        connect(button, &QToolButton::clicked, this, [this, button] { openLink(button); });
        links_[i] = button;
    }
}

void ContributorPage::createGrid()
{
    MakeLabel(this, nullptr, tr("Contributor List :"), {kPageLeft, 142});
    // Rows stay in list order until the user sorts by a column.
    grid_ = CreateListGrid(this, "nxContributor", {kPageLeft, 160, kPageContentWidth, 288}, rows_, kColumnWidths, -1);
    grid_->setColumnHidden(kContribution, true);
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ContributorPage::showSelectedContributor);
}

void ContributorPage::createSupportButton()
{
    auto* button =
        Place(new QPushButton(tr("How to Support Us?"), this), "btnHTSU", {kPageLeft, 456, kPageContentWidth, 36});
    MakeGreen(button);
    connect(button, &QPushButton::clicked, this, &ContributorPage::supportRequested);
}

std::optional<QString> ContributorPage::fillIfEmpty()
{
    return FillListGridIfEmpty(*grid_, *rows_, desktop_.folders, QStringLiteral("Contributor.txt"),
                               [this](const std::string& path) { return WriteUtf16LinesCrLf(path, lines_); });
}

void ContributorPage::showSelectedContributor()
{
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
        SetTarget(links_[i], targets[i]);
        links_[i]->setEnabled(platform::IsWebAddress(targets[i]));
    }
}

void ContributorPage::openLink(QAbstractButton* clicked)
{
    OpenLinkTarget(desktop_.shell, window(), TargetOf(clicked));
}

} // namespace tamsel::ui
