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

    // Reads the file again, which another run or tamsel-lookup may have
    // changed.
    std::optional<QString> reload();
    std::optional<QString> add(const QStringList& names);
    // Removes the names at these places of names(). A name whose bytes are
    // no UTF-8 is shown with stand-in characters; by place it is still
    // removed.
    std::optional<QString> removeAt(const QList<int>& rows);
    // Writes the names, one a line, to another file.
    std::optional<QString> saveCopy(const QString& path) const;

signals:
    void changed();

private:
    static QString defaultDataFolder();
    std::optional<QString> reported(const FileError& error, const std::string& bytesBefore);

    FavouritesStore store_;
};

} // namespace tamsel::ui
