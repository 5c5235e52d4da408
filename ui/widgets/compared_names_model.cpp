/*
 * Serves a list of names, each with two optional star ratings, to a table view. setNames replaces
 * the whole list, and the other methods answer from it by row and column. Names are held as UTF-8
 * and converted whenever they are asked for.
 */
#include "ui/widgets/compared_names_model.h"

#include "ui/text_conversion.h"

#include <optional>

namespace tamsel::ui {
namespace {

QVariant StarsText(std::optional<int> stars)
{
    // A missing rating becomes an empty cell, which keeps it distinct from a rating of 0.
    return stars ? QString::number(*stars) : QString();
}

} // namespace

void ComparedNamesModel::setNames(std::vector<ComparedName> names)
{
    // The list must change between these two calls, so that attached views drop the indexes they
    // hold into the old rows.
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
}

QString ComparedNamesModel::nameAt(int row) const
{
    // A row of -1, the usual sign for no current row, gives an empty name.
    if (row < 0 || static_cast<std::size_t>(row) >= names_.size())
        return {};
    return FromUtf8(names_[static_cast<std::size_t>(row)].Name);
}

int ComparedNamesModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

int ComparedNamesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ComparedNamesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= names_.size())
        return {};
    const ComparedName& name = names_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case NameColumn:
            return FromUtf8(name.Name);
        case MyStarsColumn:
            return StarsText(name.MyStars);
        case TheirStarsColumn:
            return StarsText(name.TheirStars);
        default:
            return {};
        }
    }
    // Gives assistive tools the rating with its unit instead of a bare number; for the name column
    // this role falls through to the empty answer below.
    if (role == Qt::AccessibleTextRole && index.column() != NameColumn) {
        const std::optional<int> stars = index.column() == MyStarsColumn ? name.MyStars : name.TheirStars;
        return stars ? tr("%n star(s)", nullptr, *stars) : QString();
    }
    return {};
}

QVariant ComparedNamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles, such as fonts or alignment, get no value from here.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return tr("Name");
    case MyStarsColumn:
        return tr("Mine");
    case TheirStarsColumn:
        return tr("Theirs");
    default:
        return {};
    }
}

} // namespace tamsel::ui
