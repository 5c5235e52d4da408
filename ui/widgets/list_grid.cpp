/*
 * Sets up a read-only table over a ListTableModel and fills it on demand. FillListGridIfEmpty
 * expects the grid that shows the given model and passes the list through a scratch file: write
 * makes it, loadFile reads it, afterLoad may drop rows, and the sort comes last.
 */
#include "ui/widgets/list_grid.h"

#include "platform/scratch_folder.h"
#include "ui/text_conversion.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/list_table_model.h"

#include <QFile>
#include <QHeaderView>
#include <QTableView>

namespace tamsel::ui {

QTableView* PlaceListGrid(QWidget* parent, const char* name, QRect geometry, ListTableModel* rows,
                          std::span<const int> columnWidths, int sortColumn)
{
    auto* grid = Place(new QTableView(parent), name, geometry);
    grid->setModel(rows);
    grid->setShowGrid(true);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Whole rows are chosen with the arrow keys; Tab goes on to the next
    // control instead of walking through every cell.
    grid->setTabKeyNavigation(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(22);
    QHeaderView* header = grid->horizontalHeader();
    header->setHighlightSections(false);
    // columnWidths needs a width for each column of the model; a shorter span would be read past
    // its end.
    for (int column = 0; column < rows->columnCount(); ++column)
        header->resizeSection(column, columnWidths[static_cast<std::size_t>(column)]);
    // Set before sorting is switched on, because setSortingEnabled sorts at once by the column
    // shown here. For -1 the model's sort returns without moving a row.
    header->setSortIndicator(sortColumn, Qt::AscendingOrder);
    grid->setSortingEnabled(true);
    return grid;
}

std::optional<QString> FillListGridIfEmpty(const QTableView& grid, ListTableModel& rows, platform::Folders& folders,
                                           const QString& fileName,
                                           const std::function<FileError(const std::string& path)>& write,
                                           const std::function<void()>& afterLoad)
{
    // Rows in the model are the only mark of a loaded list: if afterLoad drops them all, the next
    // call loads again.
    if (rows.rowCount() > 0)
        return std::nullopt;
    const platform::ScratchFolder scratch = platform::OpenScratchFolder(folders);
    if (scratch.Error)
        return scratch.Error;
    const QString path = scratch.Path + fileName;
    if (const FileError error = write(ToUtf8(path)))
        return FromUtf8(*error);
    if (std::optional<QString> error = rows.loadFile(path))
        return error;
    if (afterLoad)
        afterLoad();
    // Loading leaves the rows in file order, while the user may have chosen another column in the
    // header before.
    const QHeaderView* header = grid.horizontalHeader();
    rows.sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    return std::nullopt;
}

} // namespace tamsel::ui
