#include "core/favourites_file.h"

#include "core/text_file.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace tamsel {
namespace {

bool IsMissing(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// Makes every missing folder on the way to the file; 0 or the errno of the
// folder that could not be made. A folder that exists as something else is
// left to the write, which names the file and the reason.
int MakeFoldersFor(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

} // namespace

std::string FavouritesPathIn(std::string_view dataFolder)
{
    return std::string(dataFolder) + "/Korvel/Tamsel/Favourites.txt";
}

FileError LoadFavourites(const std::string& path, FavouriteNames& favourites)
{
    if (IsMissing(path)) {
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
    if (const int error = MakeFoldersFor(path))
        return CannotCreateFile(path, std::strerror(error));
    return WriteFileAtomically(path, favourites.ToBytes());
}

} // namespace tamsel
