#pragma once

#include "core/favourite_names.h"

#include <QDialog>

#include <functional>
#include <optional>

class QPushButton;
class QTableView;

namespace tamsel::ui {

class ComparedNamesModel;
class SharedFavourites;

// The user's favourites beside another person's list: the names on both
// (with both people's stars, most stars added up first), those only on
// the user's and those only on theirs. Ctrl+D puts the names of theirs
// selected on the user's list. The other list is kept only while the dialog
// is open and never written.
class CompareDialog : public QDialog {
    Q_OBJECT

public:
    // `report` shows a failure to write the favourites file.
    CompareDialog(SharedFavourites& favourites, FavouriteNames theirs, const QString& theirPath,
                  std::function<void(const QString&)> report, QWidget* parent = nullptr);

public slots:
    void showComparison();
    void addSelectedToMine();

private:
    void createControls(const QString& theirPath);
    QTableView* placeGrid(const char* name, QRect geometry, ComparedNamesModel* model, bool mine, bool theirs);

    SharedFavourites& favourites_;
    FavouriteNames theirs_;
    std::function<void(const QString&)> report_;
    ComparedNamesModel* both_ = nullptr;
    ComparedNamesModel* onlyMine_ = nullptr;
    ComparedNamesModel* onlyTheirs_ = nullptr;
    QTableView* theirsGrid_ = nullptr;
    QPushButton* addButton_ = nullptr;
};

} // namespace tamsel::ui
