/*
 * Lists other programs in a grid, with a panel above it for the selected one. fillIfEmpty loads
 * the rows into a table model and takes this program's own row out. Selecting a row runs
 * showSelectedProgram, which copies the row's fields into the panel and stores its link on the
 * download button; a click then opens whatever link the button holds. With no row selected the
 * parts of the panel are hidden.
 */
#include "ui/pages/more_software_page.h"

#include "core/list_file.h"
#include "platform/web_address.h"
#include "ui/fonts.h"
#include "ui/pages/more_software_page_names.h"
#include "ui/pictures/program_pictures.h"
#include "ui/web_links.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/list_grid.h"
#include "ui/widgets/list_table_model.h"
#include "ui/widgets/rating_delegate.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

namespace tamsel::ui {
namespace {

namespace names = more_software_page_names;

// Where each control stands.
namespace place {
constexpr QRect kDetails(kPageLeft, 4, kPageContentWidth, 100);
constexpr QRect kProgramIcon(12, 22, 64, 57);
constexpr QRect kProgramName(88, 16, 376, 20);
constexpr QRect kProgramDescription(88, 40, 376, 52);
// Set from the right edge: 77 less the button's width of 65 leaves a margin of 12, the same as the
// icon has on the left.
constexpr QRect kDownloadButton(kPageContentWidth - 77, 18, 65, 65);
constexpr QRect kGrid(kPageLeft, 112, kPageContentWidth, 380);
} // namespace place

// The values are column numbers in the model, so their order must match Columns() and
// kColumnWidths: kRating is 3 and kId is 5 in all of them.
enum Field { kProgramName, kVersion, kDescription, kRating, kDownloadLink, kId };

// A free function has no tr() of its own, so the captions borrow the page's translation context.
// Rating sorts as a number, which puts 10 after 9; as text it would come before.
std::vector<ListColumn> Columns()
{
    return {{MoreSoftwarePage::tr("Program Name")},  {MoreSoftwarePage::tr("Version")},
            {MoreSoftwarePage::tr("Description")},   {MoreSoftwarePage::tr("Rating"), ListSort::Number},
            {MoreSoftwarePage::tr("Download Link")}, {MoreSoftwarePage::tr("ID")}};
}

// The last two widths, 120 and 40, belong to columns that are hidden; the four visible ones add up
// to 534.
constexpr int kColumnWidths[] = {170, 70, 194, 100, 120, 40};

} // namespace

MoreSoftwarePage::MoreSoftwarePage(platform::Desktop& desktop, const QString& productName, QWidget* parent,
                                   std::span<const std::string_view> lines)
    : QWidget(parent), desktop_(desktop), productName_(productName), lines_(lines),
      rows_(new ListTableModel(Columns(), this))
{
    setObjectName(QLatin1String(names::kPage));
    setMinimumSize(kPageSize);
    // The panel comes first because createGrid connects the selection to showSelectedProgram,
    // which writes to the panel's widgets.
    createDetailsPanel();
    createGrid();
}

void MoreSoftwarePage::createDetailsPanel()
{
    details_ = Place(new QGroupBox(this), names::kDetails, place::kDetails);
    icon_ = Place(new QLabel(details_), names::kProgramIcon, place::kProgramIcon);
    icon_->setAlignment(Qt::AlignCenter);

    // Names and descriptions come from the list and are shown as they are.
    name_ = PlaceText(details_, names::kProgramName, {}, place::kProgramName);
    name_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    name_->setFont(BoldFont(13));
    description_ = PlaceText(details_, names::kProgramDescription, {}, place::kProgramDescription);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setWordWrap(true);

    download_ = Place(new QToolButton(details_), names::kDownloadButton, place::kDownloadButton);
    download_->setIcon(LinkIcon(LinkPicture::Download));
    download_->setIconSize({56, 56});
    download_->setAutoRaise(true);
    download_->setToolTip(tr("Download"));
    download_->setCursor(Qt::PointingHandCursor);
    SetTarget(download_, QString());
    // Stays disabled until a row with a web address is selected.
    download_->setEnabled(false);
    connect(download_, &QToolButton::clicked, this, &MoreSoftwarePage::openDownloadPage);
    showDetails(false);
}

void MoreSoftwarePage::createGrid()
{
    grid_ = PlaceListGrid(this, names::kGrid, place::kGrid, rows_, kColumnWidths, kProgramName);
    // The view does not take ownership of a delegate, so the grid is made its parent and deletes
    // it.
    grid_->setItemDelegateForColumn(kRating, new RatingDelegate(grid_));
    // Hidden columns remain in the model, where showSelectedProgram still reads the link and the
    // ID from them.
    grid_->setColumnHidden(kDownloadLink, true);
    grid_->setColumnHidden(kId, true);
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MoreSoftwarePage::showSelectedProgram);
}

std::optional<QString> MoreSoftwarePage::fillIfEmpty()
{
    // Hands over two callbacks: one writes lines_ with CRLF line ends to the path it is given, the
    // other drops this program's own row. The result is returned unchanged.
    return FillListGridIfEmpty(
        *grid_, *rows_, desktop_.folders, QStringLiteral("more.txt"),
        [this](const std::string& path) { return WriteLinesCrLf(path, lines_); }, [this] { removeOwnRow(); });
}

// The program never lists itself. Should the list name it more than once,
// only the last of those rows goes.
void MoreSoftwarePage::removeOwnRow()
{
    // Runs from the end so that the first match is the last such row: with matches in rows 2 and
    // 5, row 5 goes. The names must be equal to the letter, case included.
    for (int row = rows_->rowCount() - 1; row >= 0; --row) {
        if (rows_->text(row, kProgramName) == productName_) {
            rows_->removeRow(row);
            return;
        }
    }
}

void MoreSoftwarePage::showSelectedProgram()
{
    // Cleared before anything else, so a row without a usable ID shows no picture instead of the
    // previous program's.
    icon_->clear();
    const std::optional<int> row = CurrentSelectedRow(*grid_->selectionModel());
    showDetails(row.has_value());
    if (!row)
        return;
    name_->setText(rows_->text(*row, kProgramName) + u' ' + rows_->text(*row, kVersion));
    description_->setText(rows_->text(*row, kDescription));
    const QString target = rows_->text(*row, kDownloadLink);
    SetTarget(download_, target);
    // The target is stored even when it is no web address, but the button is then disabled and
    // cannot be clicked.
    download_->setEnabled(platform::IsWebAddress(target));
    bool isNumber = false;
    // Spaces around the number are allowed: " 12 " gives 12, while "12a" or an empty field leaves
    // isNumber false and the icon blank.
    const int id = rows_->text(*row, kId).trimmed().toInt(&isNumber);
    if (isNumber)
        icon_->setPixmap(ProgramPicture(id));
}

void MoreSoftwarePage::showDetails(bool shown)
{
    // The casts give the list a single element type; four different pointer types would not
    // compile in a range-for over braces.
    for (QWidget* part : {static_cast<QWidget*>(icon_), static_cast<QWidget*>(name_),
                          static_cast<QWidget*>(description_), static_cast<QWidget*>(download_)})
        part->setVisible(shown);
}

void MoreSoftwarePage::openDownloadPage()
{
    // Reads the link back from the button rather than the grid, so it opens what the last
    // selection stored there.
    OpenLinkTarget(desktop_.shell, window(), TargetOf(download_));
}

} // namespace tamsel::ui
