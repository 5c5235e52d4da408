/*
 * Serves names to a list view as string views, either into outside texts or into strings the model
 * owns.
 */
#include "ui/widgets/name_list_model.h"

#include "ui/text_conversion.h"

namespace tamsel::ui {

NameListModel::NameListModel(QObject* parent) : QAbstractListModel(parent) {}

void NameListModel::setNames(std::vector<std::string_view> names)
{
    beginResetModel();
    // Frees the owned strings, so `names` must not hold views into them.
    owned_.clear();
    names_ = std::move(names);
    endResetModel();
}

void NameListModel::setOwnedNames(std::vector<std::string> names)
{
    beginResetModel();
    owned_ = std::move(names);
    // The views are taken only after the move, when the strings have reached their final place.
    names_.assign(owned_.begin(), owned_.end());
    endResetModel();
}

void NameListModel::clear()
{
    setNames({});
}

std::string_view NameListModel::nameAt(int row) const
{
    // Throws std::out_of_range for a row outside the list.
    return names_.at(static_cast<std::size_t>(row));
}

int NameListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return FromNameListText(nameAt(index.row()));
}

} // namespace tamsel::ui
