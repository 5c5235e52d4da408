#pragma once

#include <QAbstractListModel>
#include <QList>

namespace tamsel::ui {

class SharedFavourites;

// The names of the favourites for a list view, each with its stars, in the
// name order or by stars (most first, then the name order).
class FavouritesModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { StarsRole = Qt::UserRole + 1 };

    explicit FavouritesModel(SharedFavourites& favourites, QObject* parent = nullptr);

    void setOrderedByStars(bool byStars);
    bool isOrderedByStars() const { return byStars_; }

    // Reads the list again from the favourites.
    void refresh();

    // The place in SharedFavourites::names() of the name on `row`.
    int favouriteRow(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    SharedFavourites& favourites_;
    QStringList names_;
    QList<int> order_; // rows of names_, in the order shown
    bool byStars_ = false;
};

} // namespace tamsel::ui
