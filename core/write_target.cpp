#include "core/write_target.h"

#include <cerrno>
#include <climits>

#include <sys/stat.h>
#include <unistd.h>

namespace tamsel {
namespace {

// The most links followed in a row, as the system itself allows.
constexpr int kMostLinks = 40;

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The text of the link at `path`, taken relative to the link's folder.
std::string LinkTarget(const std::string& path)
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return {};
    std::string target(buffer, static_cast<std::size_t>(length));
    if (target.front() == '/')
        return target;
    return FolderOf(path) + "/" + target;
}

// Follows links as long as each lies in a folder of this user's own; stops
// at the first link that does not (which is then replaced) or on a loop.
std::string FollowOwnLinks(std::string path)
{
    struct stat status {};
    for (int hop = 0; hop < kMostLinks; ++hop) {
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode) || !IsOwnFolder(FolderOf(path)))
            return path;
        std::string target = LinkTarget(path);
        if (target.empty())
            return path;
        path = std::move(target);
    }
    return path;
}

} // namespace

bool IsOwnFolder(const std::string& folder)
{
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

WriteTarget InspectWriteTarget(const std::string& path)
{
    WriteTarget target;
    target.Path = FollowOwnLinks(path);
    struct stat status {};
    if (::lstat(target.Path.c_str(), &status) != 0)
        return target; // missing, or a folder on the way is wrong: creating the new file tells why
    if (S_ISLNK(status.st_mode))
        return target;
    if (!S_ISREG(status.st_mode)) {
        target.Replaceable = false;
        return target;
    }
    target.IsOrdinaryFile = true;
    target.Mode = status.st_mode & 07777;
    // The kernel knows the process's user, its groups and read-only mounts.
    if (::access(target.Path.c_str(), W_OK) != 0)
        target.RefusedBecause = errno;
    return target;
}

} // namespace tamsel
