/*
 * Presents the shared favourites as list rows through order_, which maps each shown row to a place
 * in names_. refresh rebuilds both and must run after the favourites change, since data reads the
 * stars live but the names from the copy.
 */
#include "ui/widgets/favourites_model.h"

#include "ui/data/shared_favourites.h"

#include <numeric>

namespace tamsel::ui {

FavouritesModel::FavouritesModel(SharedFavourites& favourites, QObject* parent)
    : QAbstractListModel(parent), favourites_(favourites)
{
    refresh();
}

void FavouritesModel::setOrderedByStars(bool byStars)
{
    if (byStars == byStars_)
        return;
    byStars_ = byStars;
    refresh();
}

void FavouritesModel::refresh()
{
    beginResetModel();
    names_ = favourites_.names();
    if (byStars_) {
        order_ = favourites_.rowsByStars();
    } else {
        // Name order maps each row to itself: three names give 0, 1, 2.
        order_.resize(names_.size());
        std::iota(order_.begin(), order_.end(), 0);
    }
    endResetModel();
}

int FavouritesModel::favouriteRow(int row) const
{
    // A row out of range gives -1, which data turns into an empty value.
    return row >= 0 && row < order_.size() ? order_[row] : -1;
}

int FavouritesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

QVariant FavouritesModel::data(const QModelIndex& index, int role) const
{
    const int row = favouriteRow(index.row());
    if (row < 0)
        return {};
    if (role == Qt::DisplayRole)
        return names_[row];
    if (role == StarsRole)
        return favourites_.starsAt(row);
    return {};
}

} // namespace tamsel::ui
