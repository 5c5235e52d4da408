#pragma once

#include "platform/desktop.h"

#include <QWidget>

#include <optional>

class QPushButton;
class QStringListModel;

namespace tamsel::ui {

class ColumnListView;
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

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void connectSignals();
    void reportFailure(const std::optional<QString>& error);

    SharedFavourites& favourites_;
    platform::Desktop& desktop_;
    QStringListModel* names_ = nullptr;
    ColumnListView* list_ = nullptr;
    MeaningView* meaning_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
};

} // namespace tamsel::ui
