#include "core/favourites_file.h"

#include "core/file_system.h"
#include "core/text_file.h"

namespace tamsel {
namespace {

// Makes every missing folder on the way to the file; the reason when a
// folder could not be made. A folder that exists as something else is left
// to the write, which names the file and the reason.
os::Failure MakeFoldersFor(const std::string& path)
{
    for (std::size_t end = 1; end < path.size(); ++end) {
        if (!os::IsSeparator(path[end]) || os::IsSeparator(path[end - 1]))
            continue;
        if (os::Failure error = os::MakeOwnFolder(path.substr(0, end)).Error)
            return error;
    }
    return std::nullopt;
}

} // namespace

std::string FavouritesPathIn(std::string_view dataFolder)
{
    return std::string(dataFolder) + "/Korvel/Tamsel/Favourites.txt";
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

FileError SaveFavourites(const std::string& path, const FavouriteNames& favourites)
{
    if (const os::Failure error = MakeFoldersFor(path))
        return CannotCreateFile(path, *error);
    return WriteFileAtomically(path, favourites.ToBytes());
}

} // namespace tamsel
