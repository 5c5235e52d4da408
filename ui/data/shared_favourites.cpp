/*
 * Wraps the core's favourites store for Qt, converting between QString and UTF-8 and turning
 * errors into optional messages. Each change takes the same path: copy the list's bytes, let the
 * store act, then let reported() compare, emit changed() if they differ and pass the error on.
 * Rows are places in the list as it stands at the call, so rows held across a change may point at
 * other names.
 */
#include "ui/data/shared_favourites.h"

#include "core/atomic_file.h"
#include "core/favourites_file.h"
#include "core/favourites_order.h"
#include "ui/text_conversion.h"

#include <QStandardPaths>

#include <string>
#include <vector>

namespace tamsel::ui {
namespace {

std::vector<std::string> Utf8Texts(const QStringList& texts)
{
    std::vector<std::string> converted;
    converted.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts)
        converted.push_back(ToUtf8(text));
    return converted;
}

std::optional<QString> MessageOf(const FileError& error)
{
    if (!error)
        return std::nullopt;
    return FromUtf8(*error);
}

} // namespace

QString SharedFavourites::defaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString SharedFavourites::defaultPath()
{
    return FromUtf8(FavouritesPathIn(ToUtf8(defaultDataFolder())));
}

SharedFavourites::SharedFavourites(const QString& dataFolder, const QString& homeFolder, QObject* parent)
    : QObject(parent), store_(FavouritesPlaceIn(ToUtf8(dataFolder), ToUtf8(homeFolder)))
{
}

QStringList SharedFavourites::names() const
{
    QStringList names;
    for (const std::string& name : store_.Names().Names())
        names.append(FromUtf8(name));
    return names;
}

std::optional<QString> SharedFavourites::reload()
{
    // This copy must be taken in a statement of its own before the store acts; otherwise
    // reported() could compare the new list with itself and emit nothing.
    const std::string before = store_.Names().ToBytes();
    return reported(store_.Reload(), before);
}

std::optional<QString> SharedFavourites::add(const QStringList& names)
{
    const std::string before = store_.Names().ToBytes();
    return reported(store_.Add(Utf8Texts(names)), before);
}

int SharedFavourites::starsAt(int row) const
{
    const FavouriteNames& stored = store_.Names();
    // A row outside the list gives 0, the same as a name without stars.
    return row >= 0 && static_cast<std::size_t>(row) < stored.size() ? stored.StarsAt(static_cast<std::size_t>(row))
                                                                     : 0;
}

QList<int> SharedFavourites::rowsByStars() const
{
    // Stars of 2, 5 and 2 in rows 0, 1 and 2 give the rows 1, 0, 2.
    QList<int> rows;
    for (std::size_t place : PlacesByStars(store_.Names()))
        rows.append(static_cast<int>(place));
    return rows;
}

std::vector<std::string> SharedFavourites::namesAt(const QList<int>& rows) const
{
    // Works on the stored bytes, not on names(): a name that is not valid UTF-8 would not survive
    // the way to QString and back. Rows out of range are skipped, and the result holds copies, so
    // it stays good while the store changes its list.
    const std::span<const std::string> stored = store_.Names().Names();
    std::vector<std::string> names;
    for (int row : rows) {
        if (row >= 0 && static_cast<std::size_t>(row) < stored.size())
            names.push_back(stored[static_cast<std::size_t>(row)]);
    }
    return names;
}

std::optional<QString> SharedFavourites::removeAt(const QList<int>& rows)
{
    const std::string before = store_.Names().ToBytes();
    return reported(store_.Remove(namesAt(rows)), before);
}

std::optional<QString> SharedFavourites::rateAt(const QList<int>& rows, int stars)
{
    const std::string before = store_.Names().ToBytes();
    return reported(store_.Rate(namesAt(rows), stars), before);
}

std::optional<QString> SharedFavourites::saveCopy(const QString& path) const
{
    // Only the given path is written; the list stays as it is and changed() is not emitted.
    return MessageOf(WriteFileAtomically(ToUtf8(path), store_.Names().ToBytes()));
}

// The list may have changed even when the file failed: the change is kept.
std::optional<QString> SharedFavourites::reported(const FileError& error, const std::string& bytesBefore)
{
    if (store_.Names().ToBytes() != bytesBefore)
        emit changed();
    return MessageOf(error);
}

} // namespace tamsel::ui
