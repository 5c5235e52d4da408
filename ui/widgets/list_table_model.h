#pragma once

#include "core/list_file.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace tamsel::ui {

// How a column orders its rows when the user sorts by it.
enum class ListSort {
    Text,   // alphabetically, letter case disregarded
    Number, // by integer value; a cell that holds none counts as 0
};

struct ListColumn {
    QString caption;
    ListSort sort = ListSort::Text;
};

// The rows of a tab-separated list file for a grid, one field per column.
class ListTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ListTableModel(std::vector<ListColumn> columns, QObject* parent = nullptr);

    // Removes every row, then loads the rows of the list file at `path`.
    // Returns the reason when the file cannot be read; the grid is empty then.
    std::optional<QString> loadFile(const QString& path);
    void setRows(std::vector<ListRow> rows);

    std::u16string_view field(int row, int column) const;
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    bool lessThan(const ListRow& left, const ListRow& right, int column) const;

    std::vector<ListColumn> columns_;
    std::vector<ListRow> rows_;
};

// The row a grid's details panel shows: the current row when it is selected,
// else the first selected one; none when no row is selected.
std::optional<int> CurrentSelectedRow(const QItemSelectionModel& selection);

} // namespace tamsel::ui
