#pragma once

#include "core/text_file.h"

#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string>

class QTableView;
class QWidget;

namespace tamsel::platform {
class Folders;
}

namespace tamsel::ui {

class ListTableModel;

// The grid of the contributor and more-software pages: read-only rows of a
// list file, whole rows selected, columns at fixed widths, sorted by
// `sortColumn` (-1: in list order until the user sorts by a column).
QTableView* PlaceListGrid(QWidget* parent, const char* name, QRect geometry, ListTableModel* rows,
                          std::span<const int> columnWidths, int sortColumn);

// Unless `rows` holds rows already, writes the list with `write` to the
// scratch file `fileName` in the program's scratch folder, loads that file
// into the grid, lets `afterLoad` drop rows and sorts them as the grid's
// header says. Returns the reason when the folder or the file cannot be
// made, written or read; the grid stays empty then, so that the next call
// tries again.
std::optional<QString> FillListGridIfEmpty(const QTableView& grid, ListTableModel& rows, platform::Folders& folders,
                                           const QString& fileName,
                                           const std::function<FileError(const std::string& path)>& write,
                                           const std::function<void()>& afterLoad = {});

} // namespace tamsel::ui
