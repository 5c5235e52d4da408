#include "core/private_folder.h"

#include "core/file_descriptor.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamsel {
namespace {

constexpr mode_t kOwnerOnly = 0700;

std::string CannotCreateFolder(const std::string& path, std::string_view reason)
{
    return "Cannot create folder \"" + path + "\". " + std::string(reason);
}

// O_NOFOLLOW refuses a link and O_DIRECTORY anything but a folder, before
// a named pipe or a device could be opened.
FileDescriptor OpenOwnFolder(const std::string& path)
{
    return FileDescriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

bool IsRefusal(int error)
{
    return error == ENOTDIR || error == ELOOP;
}

} // namespace

FileError MakePrivateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), kOwnerOnly) != 0 && errno != EEXIST)
        return CannotCreateFolder(path, std::strerror(errno));
    // Whether made just now or found, the folder is judged by what is open,
    // so nothing can be swapped in between the check and the change.
    const FileDescriptor folder = OpenOwnFolder(path);
    if (!folder.IsOpen())
        return CannotCreateFolder(path, IsRefusal(errno) ? kNotAPrivateFolder : std::strerror(errno));
    struct stat status {};
    if (::fstat(folder.Get(), &status) != 0)
        return CannotCreateFolder(path, std::strerror(errno));
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return CannotCreateFolder(path, kNotAPrivateFolder);
    if ((status.st_mode & 07777) != kOwnerOnly && ::fchmod(folder.Get(), kOwnerOnly) != 0)
        return CannotCreateFolder(path, std::strerror(errno));
    return std::nullopt;
}

} // namespace tamsel
