#pragma once

#include "core/favourites_store.h"

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace tamsel::ui {

// The favourites of one run, shared by all its main windows: a change made
// in one shows in every other. Each change is written to the per-user file
// at once. A failure returns the message to show, naming the file and the
// reason; the list keeps the change all the same.
class SharedFavourites : public QObject {
    Q_OBJECT

public:
    // GenericDataLocation + "/Korvel/Tamsel/Favourites.txt", the file
    // tamsel-lookup reads too.
    static QString defaultPath();

    // The favourites file of a per-user data folder; its folders are made
    // only inside `homeFolder`, which is never made itself.
    explicit SharedFavourites(const QString& dataFolder = defaultDataFolder(),
                              const QString& homeFolder = QDir::homePath(), QObject* parent = nullptr);

    QStringList names() const;
    // The stars of names()[row], 0 to 5.
    int starsAt(int row) const;
    // The rows of names() ordered by stars, most first, then as names().
    QList<int> rowsByStars() const;

    // Reads the file again, which another run or tamsel-lookup may have
    // changed.
    std::optional<QString> reload();
    std::optional<QString> add(const QStringList& names);
    // Removes the names at these places of names(). A name whose bytes are
    // no UTF-8 is shown with stand-in characters; by place it is still
    // removed.
    std::optional<QString> removeAt(const QList<int>& rows);
    // Gives the names at these places of names() `stars` (0 to 5).
    std::optional<QString> rateAt(const QList<int>& rows, int stars);
    // Writes the names, one a line, each rated one followed by its stars as
    // the favourites file has them, to another file.
    std::optional<QString> saveCopy(const QString& path) const;
    // The list as the core keeps it, for comparing with another.
    const FavouriteNames& list() const { return store_.Names(); }

signals:
    void changed();

private:
    static QString defaultDataFolder();
    std::optional<QString> reported(const FileError& error, const std::string& bytesBefore);
    std::vector<std::string> namesAt(const QList<int>& rows) const;

    FavouritesStore store_;
};

} // namespace tamsel::ui
