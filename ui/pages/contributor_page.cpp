#include "ui/pages/contributor_page.h"

#include "core/list_file.h"
#include "platform/web_address.h"
#include "ui/widgets/list_table_model.h"
#include "ui/pictures/program_pictures.h"

#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace tamsel::ui {
namespace {

constexpr QSize kPageSize(585, 499);
const char* const kTargetProperty = "target";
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

constexpr int kColumnWidths[] = {200, 120, 75, 75, 75, 75};

template <typename Widget> Widget* Place(Widget* widget, const char* name, QRect geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// Only the weight (and size) is set; the family follows the page.
QFont BoldFont(int pixelSize = 0)
{
    QFont font;
    font.setBold(true);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

QLabel* MakeBoldLabel(QWidget* parent, const QString& text, QPoint position)
{
    auto* label = new QLabel(text, parent);
    label->setFont(BoldFont());
    label->move(position);
    label->adjustSize();
    return label;
}

} // namespace

ContributorPage::ContributorPage(platform::Desktop& desktop, QWidget* parent,
                                 std::span<const std::u16string_view> lines)
    : QWidget(parent), desktop_(desktop), lines_(lines), rows_(new ListTableModel(Columns(), this))
{
    setObjectName(QStringLiteral("shtContrib"));
    setMinimumSize(kPageSize);
    CreateDetailsPanel();
    CreateGrid();
    CreateSupportButton();
}

void ContributorPage::CreateDetailsPanel()
{
    auto* panel = Place(new QFrame(this), "pnlContributor", {8, 8, 569, 124});
    panel->setFrameShape(QFrame::StyledPanel);
    MakeBoldLabel(panel, tr("Contributor Name :"), {12, 10});
    MakeBoldLabel(panel, tr("Contribution : "), {256, 10});

    // Names come from the list: shown as they are, so "&" is one ampersand.
    lblCName_ = Place(new QLabel(kNoTarget, panel), "lblCName", {12, 30, 236, 32});
    lblCName_->setTextFormat(Qt::PlainText);
    lblCName_->setFont(BoldFont(18));
    QPalette blue = lblCName_->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblCName_->setPalette(blue);

    mContribution_ = Place(new QPlainTextEdit(panel), "mContribution", {256, 28, 301, 84});
    mContribution_->setReadOnly(true);

    for (std::size_t i = 0; i < links_.size(); ++i) {
        const LinkButton& link = kLinkButtons[i];
        const int x = 12 + static_cast<int>(i) * 40;
        QToolButton* button = Place(new QToolButton(panel), link.name, {x, 76, 32, 32});
        button->setIcon(LinkIcon(link.picture));
        button->setIconSize({28, 28});
        button->setAutoRaise(true);
        button->setToolTip(tr(link.hint));
        button->setCursor(Qt::PointingHandCursor);
        button->setProperty(kTargetProperty, kNoTarget);
        button->setEnabled(false);
        connect(button, &QToolButton::clicked, this, [this, button] { VisitURL(button); });
        links_[i] = button;
    }
}

void ContributorPage::CreateGrid()
{
    MakeBoldLabel(this, tr("Contributor List :"), {8, 142});
    nxContributor_ = Place(new QTableView(this), "nxContributor", {8, 160, 569, 288});
    nxContributor_->setModel(rows_);
    nxContributor_->setShowGrid(true);
    nxContributor_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    nxContributor_->setSelectionBehavior(QAbstractItemView::SelectRows);
    nxContributor_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nxContributor_->setWordWrap(false);
    nxContributor_->verticalHeader()->hide();
    nxContributor_->verticalHeader()->setDefaultSectionSize(22);
    QHeaderView* header = nxContributor_->horizontalHeader();
    header->setHighlightSections(false);
    for (int column = 0; column < rows_->columnCount(); ++column)
        header->resizeSection(column, kColumnWidths[column]);
    nxContributor_->setColumnHidden(kContribution, true);
    // Rows stay in list order until the user sorts by a column.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    nxContributor_->setSortingEnabled(true);
    connect(nxContributor_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ContributorPage::nxContributorSelectCell);
}

void ContributorPage::CreateSupportButton()
{
    btnHTSU_ = Place(new QPushButton(tr("How to Support Us?"), this), "btnHTSU", {8, 456, 569, 36});
    btnHTSU_->setCursor(Qt::PointingHandCursor);
    btnHTSU_->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(0, 128, 0); color: white; font-weight: bold; font-size: 14px;"
        " border: 1px solid rgb(0, 90, 0); border-radius: 4px; }"
        "QPushButton:hover { background-color: rgb(0, 150, 0); }"
        "QPushButton:pressed { background-color: rgb(0, 100, 0); }"
        "QPushButton:focus { border: 2px solid rgb(0, 60, 0); }"));
    connect(btnHTSU_, &QPushButton::clicked, this, &ContributorPage::btnHTSUClick);
}

std::optional<QString> ContributorPage::FillIfEmpty()
{
    if (rows_->rowCount() > 0)
        return std::nullopt;
    const QString path = ScratchFilePath(desktop_.folders, QStringLiteral("Contributor.txt"));
    if (const FileError error = WriteUtf16LinesCrLf(QFile::encodeName(path).toStdString(), lines_))
        return QString::fromLocal8Bit(*error);
    if (std::optional<QString> error = rows_->LoadFile(path))
        return error;
    const QHeaderView* header = nxContributor_->horizontalHeader();
    rows_->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    return std::nullopt;
}

void ContributorPage::nxContributorSelectCell()
{
    lblCName_->clear();
    mContribution_->clear();
    std::array<QString, 4> targets;
    targets.fill(kNoTarget);
    if (const std::optional<int> row = CurrentSelectedRow(*nxContributor_->selectionModel())) {
        lblCName_->setText(rows_->Text(*row, kName));
        for (std::size_t i = 0; i < targets.size(); ++i)
            targets[i] = rows_->Text(*row, kLinkButtons[i].field);
        mContribution_->setPlainText(rows_->Text(*row, kContribution));
    }
    ShowLinks(targets);
}

void ContributorPage::ShowLinks(const std::array<QString, 4>& targets)
{
    for (std::size_t i = 0; i < links_.size(); ++i) {
        links_[i]->setProperty(kTargetProperty, targets[i]);
        links_[i]->setEnabled(platform::IsWebAddress(targets[i]));
    }
}

void ContributorPage::VisitURL(QAbstractButton* clicked)
{
    const QString target = clicked->property(kTargetProperty).toString();
    if (platform::IsWebAddress(target))
        desktop_.shell.Open(window(), target, platform::ShowMode::Normal);
}

void ContributorPage::btnHTSUClick()
{
    emit supportRequested();
}

} // namespace tamsel::ui
