/*
 * Reads and writes the favourites list of a place, with each failure handed back as a FileError
 * that is empty on success. A change makes the folders, takes the lock, reads the file afresh,
 * lets the caller alter a copy and replaces the file as a whole. That order matters: the lock file
 * lies in the folder just made, and a read before the lock could miss another program's names.
 */
#include "core/favourites_file.h"

#include "core/file_lock.h"
#include "core/file_system.h"
#include "core/text_file.h"
#include "core/user_folders.h"
#include "core/utf8_path.h"

#include <filesystem>
#include <string>

namespace tamsel {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kFavouritesFileName = "Favourites.txt";

FileError MakeFoldersFor(const FavouritesPlace& place)
{
    if (place.DataFolder.empty())
        return std::nullopt;
    return MakeUserFolder(Utf8FromPath(PathFromUtf8(place.Path).parent_path()), place.DataFolder, place.Home);
}

// The folders on the way, as far as they exist, are the user's own: in
// another's, the list could be planted or replaced.
FileError CheckFoldersOf(const FavouritesPlace& place)
{
    if (place.DataFolder.empty())
        return std::nullopt;
    return CheckOwnFolders(Utf8FromPath(PathFromUtf8(place.Path).parent_path()), place.DataFolder);
}

// CannotOpen is let through as no error; ChangeFavourites deals with it once it has read the file.
FileError LockError(const FavouritesPlace& place, FileLock::Outcome outcome)
{
    if (outcome == FileLock::Outcome::Busy)
        return "Cannot write file \"" + place.Path + "\". Another program is changing it; try again.";
    if (outcome == FileLock::Outcome::NotAnOrdinaryFile)
        return "Cannot lock file \"" + place.LockPath() + "\". " + std::string(kNotAnOrdinaryFile);
    return std::nullopt;
}

std::string WouldBeTooLarge(const std::string& path)
{
    return "Cannot write file \"" + path + "\". The file would be larger than " +
           std::to_string(kMaxFavouritesFileBytes) + " bytes.";
}

} // namespace

// The lock for "Favourites.txt" is ".Favourites.txt.lock" in the same folder. The name is put
// together as UTF-8, so it does not hang on the platform's narrow encoding.
std::string FavouritesPlace::LockPath() const
{
    const fs::path file = PathFromUtf8(Path);
    std::u8string name = u8".";
    name += file.filename().u8string();
    name += u8".lock";
    return Utf8FromPath(file.parent_path() / name);
}

std::string FavouritesPathIn(std::string_view dataFolder)
{
    return Utf8FromPath(PathFromUtf8(ProgramDataFolder(dataFolder)) / kFavouritesFileName);
}

FavouritesPlace FavouritesPlaceIn(std::string_view dataFolder, std::string_view home)
{
    if (dataFolder.empty())
        return {{}, {}, std::string(home)};
    return {FavouritesPathIn(dataFolder), std::string(dataFolder), std::string(home)};
}

FileError LoadFavourites(const FavouritesPlace& place, FavouriteNames& favourites)
{
    if (place.Path.empty()) {
        favourites = {};
        return {};
    }
    if (FileError error = CheckFoldersOf(place))
        return error;
    return LoadFavourites(place.Path, favourites);
}

FileError LoadFavourites(const std::string& path, FavouriteNames& favourites)
{
    if (os::IsMissing(path)) {
        favourites = {};
        return {};
    }
    FileContent content = ReadWholeFile(path, kMaxFavouritesFileBytes);
    if (content.Error)
        return content.Error;
    favourites = FavouriteNames::FromBytes(content.Bytes);
    return {};
}

// Writes the list as given, without the lock and without reading the file first. Names that other
// programs may be adding are kept by going through ChangeFavourites instead.
FileError SaveFavourites(const FavouritesPlace& place, const FavouriteNames& favourites)
{
    if (place.Path.empty())
        return std::string(kNoFavouritesPlace);
    if (FileError error = MakeFoldersFor(place))
        return error;
    return WriteFileAtomically(place.Path, favourites.ToBytes(), NewFileAccess::OwnerOnly);
}

FavouritesChange ChangeFavourites(const FavouritesPlace& place, FavouriteNames& favourites,
                                  const std::function<void(FavouriteNames&)>& change)
{
    if (place.Path.empty())
        return {std::string(kNoFavouritesPlace)};
    if (FileError error = MakeFoldersFor(place))
        return {error};
    // Has to stay in scope until the write at the end has returned, since read, change and write
    // count as one step.
    FileLock lock;
    const FileLock::Result locked = lock.Acquire(place.LockPath(), kFavouritesLockWait);
    if (FileError error = LockError(place, locked.State))
        return {error};
    FavouriteNames current;
    // A file that cannot be read is never replaced: its names would be lost.
    if (FileError error = LoadFavourites(place.Path, current))
        return {error};
    // A folder where no lock file can be made takes no new file either.
    if (locked.State == FileLock::Outcome::CannotOpen)
        return {CannotCreateFile(place.Path, locked.Reason)};
    // Two copies are needed: `current` stays as read, for the caller to get back if the changed
    // list is refused.
    FavouriteNames changed = current;
    change(changed);
    // The limit applies to the text as written, line ends and star lines included: "Anna" with 3
    // stars takes 5 + 4 = 9 bytes.
    std::string bytes = changed.ToBytes();
    // A file the readers refuse could not even be shrunk again.
    if (bytes.size() > kMaxFavouritesFileBytes) {
        favourites = std::move(current);
        return {WouldBeTooLarge(place.Path), true};
    }
    // Handed over before the write, so the caller has the changed list even if writing fails. The
    // text is already in `bytes`, so moving the list away costs the write nothing.
    favourites = std::move(changed);
    return {WriteFileAtomically(place.Path, bytes, NewFileAccess::OwnerOnly)};
}

} // namespace tamsel
