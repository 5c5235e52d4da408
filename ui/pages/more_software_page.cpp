#include "ui/pages/more_software_page.h"

#include "core/list_file.h"
#include "platform/web_address.h"
#include "ui/widgets/list_table_model.h"
#include "ui/pictures/program_pictures.h"
#include "ui/widgets/rating_delegate.h"

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

namespace tamsel::ui {
namespace {

constexpr QSize kPageSize(585, 499);
const char* const kTargetProperty = "target";

enum Field { kProgramName, kVersion, kDescription, kRating, kDownloadLink, kId };

std::vector<ListColumn> Columns()
{
    return {{MoreSoftwarePage::tr("Program Name")},  {MoreSoftwarePage::tr("Version")},
            {MoreSoftwarePage::tr("Description")},   {MoreSoftwarePage::tr("Rating"), ListSort::Number},
            {MoreSoftwarePage::tr("Download Link")}, {MoreSoftwarePage::tr("ID")}};
}

constexpr int kColumnWidths[] = {170, 70, 210, 100, 120, 40};

template <typename Widget> Widget* Place(Widget* widget, const char* name, QRect geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// Names and descriptions come from the list and are shown as they are, so
// "&" is one ampersand and marks no shortcut.
QLabel* MakeListTextLabel(QWidget* parent, const char* name, QRect geometry)
{
    auto* label = Place(new QLabel(parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

MoreSoftwarePage::MoreSoftwarePage(platform::Desktop& desktop, const QString& productName, QWidget* parent,
                                   std::span<const std::string_view> lines)
    : QWidget(parent), desktop_(desktop), productName_(productName), lines_(lines),
      rows_(new ListTableModel(Columns(), this))
{
    setObjectName(QStringLiteral("shtMore"));
    setMinimumSize(kPageSize);
    CreateDetailsPanel();
    CreateGrid();
}

void MoreSoftwarePage::CreateDetailsPanel()
{
    grpDetails_ = Place(new QGroupBox(this), "grpDetails", {8, 4, 569, 100});
    imgPIcon_ = Place(new QLabel(grpDetails_), "imgPIcon", {12, 22, 64, 57});
    imgPIcon_->setAlignment(Qt::AlignCenter);

    lblPName_ = MakeListTextLabel(grpDetails_, "lblPName", {88, 16, 392, 20});
    QFont bold;
    bold.setBold(true);
    bold.setPixelSize(13);
    lblPName_->setFont(bold);
    lblPDetails_ = MakeListTextLabel(grpDetails_, "lblPDetails", {88, 40, 392, 52});
    lblPDetails_->setWordWrap(true);

    msDownload_ = Place(new QToolButton(grpDetails_), "msDownload", {492, 18, 65, 65});
    msDownload_->setIcon(LinkIcon(LinkPicture::Download));
    msDownload_->setIconSize({56, 56});
    msDownload_->setAutoRaise(true);
    msDownload_->setToolTip(tr("Download"));
    msDownload_->setCursor(Qt::PointingHandCursor);
    msDownload_->setProperty(kTargetProperty, QString());
    msDownload_->setEnabled(false);
    connect(msDownload_, &QToolButton::clicked, this, &MoreSoftwarePage::VisitURL2);
    ShowDetails(false);
}

void MoreSoftwarePage::CreateGrid()
{
    nxMore_ = Place(new QTableView(this), "nxMore", {8, 112, 569, 380});
    nxMore_->setModel(rows_);
    nxMore_->setItemDelegateForColumn(kRating, new RatingDelegate(nxMore_));
    nxMore_->setShowGrid(true);
    nxMore_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    nxMore_->setSelectionBehavior(QAbstractItemView::SelectRows);
    nxMore_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nxMore_->setWordWrap(false);
    nxMore_->verticalHeader()->hide();
    nxMore_->verticalHeader()->setDefaultSectionSize(22);
    QHeaderView* header = nxMore_->horizontalHeader();
    header->setHighlightSections(false);
    for (int column = 0; column < rows_->columnCount(); ++column)
        header->resizeSection(column, kColumnWidths[column]);
    nxMore_->setColumnHidden(kDownloadLink, true);
    nxMore_->setColumnHidden(kId, true);
    header->setSortIndicator(kProgramName, Qt::AscendingOrder);
    nxMore_->setSortingEnabled(true);
    connect(nxMore_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MoreSoftwarePage::nxMoreSelectCell);
}

std::optional<QString> MoreSoftwarePage::FillIfEmpty()
{
    if (rows_->rowCount() > 0)
        return std::nullopt;
    const QString path = ScratchFilePath(desktop_.folders, QStringLiteral("more.txt"));
    if (const FileError error = WriteLinesCrLf(QFile::encodeName(path).toStdString(), lines_))
        return QString::fromLocal8Bit(*error);
    if (std::optional<QString> error = rows_->LoadFile(path))
        return error;
    RemoveOwnRow();
    const QHeaderView* header = nxMore_->horizontalHeader();
    rows_->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    return std::nullopt;
}

// The program never lists itself. Should the list name it more than once,
// only the last of those rows goes.
void MoreSoftwarePage::RemoveOwnRow()
{
    for (int row = rows_->rowCount() - 1; row >= 0; --row) {
        if (rows_->Text(row, kProgramName) == productName_) {
            rows_->removeRow(row);
            return;
        }
    }
}

void MoreSoftwarePage::nxMoreSelectCell()
{
    imgPIcon_->clear();
    const std::optional<int> row = CurrentSelectedRow(*nxMore_->selectionModel());
    ShowDetails(row.has_value());
    if (!row)
        return;
    lblPName_->setText(rows_->Text(*row, kProgramName) + u' ' + rows_->Text(*row, kVersion));
    lblPDetails_->setText(rows_->Text(*row, kDescription));
    const QString target = rows_->Text(*row, kDownloadLink);
    msDownload_->setProperty(kTargetProperty, target);
    msDownload_->setEnabled(platform::IsWebAddress(target));
    bool isNumber = false;
    const int id = rows_->Text(*row, kId).trimmed().toInt(&isNumber);
    if (isNumber)
        imgPIcon_->setPixmap(ProgramPicture(id));
}

void MoreSoftwarePage::ShowDetails(bool shown)
{
    for (QWidget* part : {static_cast<QWidget*>(imgPIcon_), static_cast<QWidget*>(lblPName_),
                          static_cast<QWidget*>(lblPDetails_), static_cast<QWidget*>(msDownload_)})
        part->setVisible(shown);
}

void MoreSoftwarePage::VisitURL2()
{
    const QString target = msDownload_->property(kTargetProperty).toString();
    if (platform::IsWebAddress(target))
        desktop_.shell.Open(window(), target, platform::ShowMode::Normal);
}

} // namespace tamsel::ui
