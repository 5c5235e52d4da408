/*
 * Holds the rows of a list file and serves them to a table view. loadFile reads and parses the
 * file and passes the rows to setRows, which resets the attached views; text and data then read
 * single cells through field. sort and removeRows change the rows and tell the views, so that
 * selections stay on their rows. Cells stay text even in number columns and become numbers only
 * for comparing.
 */
#include "ui/widgets/list_table_model.h"
#include "ui/text_conversion.h"

#include <QFile>

#include <algorithm>
#include <numeric>

namespace tamsel::ui {
namespace {

// The lists are a few dozen lines; anything far larger is no list of ours.
constexpr std::size_t kLargestListFile = 1 << 20;

// The view shares the field's characters without a copy, so it must not outlive them.
QStringView ViewOf(std::u16string_view field)
{
    return QStringView(field.data(), static_cast<qsizetype>(field.size()));
}

// " 12 " gives 12; an empty field or one such as "n/a" gives 0 and sorts among the zeros.
int NumberIn(std::u16string_view field)
{
    bool ok = false;
    const int number = ViewOf(field).trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace

ListTableModel::ListTableModel(std::vector<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns))
{
}

std::optional<QString> ListTableModel::loadFile(const QString& path)
{
    // Emptied first, so that a failed read does not leave the rows of an earlier file.
    setRows({});
    const FileContent content = ReadWholeFile(ToUtf8(path), kLargestListFile);
    if (content.Error)
        return FromUtf8(*content.Error);
    setRows(LoadListRows(content.Bytes, columns_.size()));
    return std::nullopt;
}

void ListTableModel::setRows(std::vector<ListRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

std::u16string_view ListTableModel::field(int row, int column) const
{
    // Checked against the column count, not the row's own length: each row given to setRows must
    // have a field for each column.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

QString ListTableModel::text(int row, int column) const
{
    return ViewOf(field(row, column)).toString();
}

int ListTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ListTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ListTableModel::data(const QModelIndex& index, int role) const
{
    // The tooltip repeats the cell, so text cut off by a narrow column can still be read whole.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return text(index.row(), index.column());
}

QVariant ListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::InitialSortOrderRole) // whatever the style's arrows suggest
        return static_cast<int>(Qt::AscendingOrder);
    if (role != Qt::DisplayRole)
        return {};
    return columns_[static_cast<std::size_t>(section)].caption;
}

bool ListTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    // Qt wants the last row itself, erase the one after it: for 2 rows from row 3 this announces 3
    // to 4, and erase stops before 5.
    beginRemoveRows(parent, row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    endRemoveRows();
    return true;
}

void ListTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    // Row numbers are sorted instead of rows, because the old places are needed below. Names C, A,
    // B in ascending order give 1, 2, 0.
    std::vector<std::size_t> oldRows(rows_.size());
    std::iota(oldRows.begin(), oldRows.end(), std::size_t{0});
    std::stable_sort(oldRows.begin(), oldRows.end(), [&](std::size_t a, std::size_t b) {
        // Descending swaps the arguments; negating the result would make equal rows each less than
        // the other, which std::stable_sort does not allow.
        return order == Qt::AscendingOrder ? lessThan(rows_[a], rows_[b], column)
                                           : lessThan(rows_[b], rows_[a], column);
    });

    // Views may save persistent indexes on this signal, so it must come before the rows move and
    // before persistentIndexList is read.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOf(rows_.size());
    std::vector<ListRow> sorted;
    sorted.reserve(rows_.size());
    for (std::size_t newRow = 0; newRow < oldRows.size(); ++newRow) {
        // This inverts oldRows: 1, 2, 0 becomes 2, 0, 1, so the row once at 0 is now at 2.
        newRowOf[oldRows[newRow]] = static_cast<int>(newRow);
        sorted.push_back(std::move(rows_[oldRows[newRow]]));
    }
    rows_ = std::move(sorted);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    for (const QModelIndex& index : from)
        to.append(this->index(newRowOf[static_cast<std::size_t>(index.row())], index.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool ListTableModel::lessThan(const ListRow& left, const ListRow& right, int column) const
{
    const auto at = static_cast<std::size_t>(column);
    // Compared as text, "10" would come before "9".
    if (columns_[at].sort == ListSort::Number)
        return NumberIn(left[at]) < NumberIn(right[at]);
    return ViewOf(left[at]).compare(ViewOf(right[at]), Qt::CaseInsensitive) < 0;
}

std::optional<int> CurrentSelectedRow(const QItemSelectionModel& selection)
{
    const QModelIndexList selected = selection.selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    // The current cell can be unselected, as after a Ctrl+click on it, and then does not count.
    const QModelIndex current = selection.currentIndex();
    if (current.isValid() && selection.isSelected(current))
        return current.row();
    // selectedIndexes promises no order, so the topmost row is searched for: rows 7 and 3 give 3.
    int first = selected.first().row();
    for (const QModelIndex& index : selected)
        first = std::min(first, index.row());
    return first;
}

} // namespace tamsel::ui
