#pragma once

#include "platform/desktop.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QPushButton;

namespace tamsel::ui {

class ColumnListView;
class FavouritesModel;
class MeaningView;
class SharedFavourites;

// The favourites page: the user's shortlist of names, the meaning of the
// one clicked when the dictionary has it, and the buttons that remove,
// copy and save the names. Every page of the run shows the same list.
class FavouritesPage : public QWidget {
    Q_OBJECT

public:
    FavouritesPage(SharedFavourites& favourites, platform::Desktop& desktop, QWidget* parent = nullptr);

public slots:
    // Reads the file again, which another program may have changed; a
    // failure is reported and the list shown stays.
    void reload();
    void showFavourites();
    void showSelectedMeaning();
    void removeSelected();
    void copyNames();
    void saveNamesAs();
    // Gives the selected names `stars` (0 to 5).
    void rateSelected(int stars);
    void orderByStars(bool byStars);
    // Asks for another person's list and shows it beside this one.
    void compareWithList();
    // Shows the list in the file at `path` beside this one.
    void compareWith(const QString& path);

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void connectSignals();
    void reportFailure(const std::optional<QString>& error);
    void addRatingKeys();
    QList<int> selectedFavouriteRows() const;

    SharedFavourites& favourites_;
    platform::Desktop& desktop_;
    FavouritesModel* names_ = nullptr;
    ColumnListView* list_ = nullptr;
    MeaningView* meaning_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* compareButton_ = nullptr;
    QCheckBox* sortByStars_ = nullptr;
};

} // namespace tamsel::ui
