/*
 * Answers questions about links, folders and write access with direct POSIX calls, and syncs a
 * folder's entries. FolderOf splits paths purely as text, and both the sync and the link lookup
 * build on it. No state is kept between calls.
 */
#include "core/file_system.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamsel::os {
namespace {

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/a" gives "/", since cutting at position 0 would leave an empty path; "/a/b" gives "/a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

Failure WhyNotWritable(const std::string& path)
{
    // The kernel knows the process's user, its groups and read-only mounts.
    if (::access(path.c_str(), W_OK) == 0)
        return std::nullopt;
    return std::string(std::strerror(errno));
}

void FlushFolderOf(const std::string& path)
{
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    (void)::fsync(folder);
    ::close(folder);
}

std::string LinkTarget(const std::string& path)
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
    // readlink cuts a long target off silently, so a completely filled buffer counts as a failure.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return {};
    std::string target(buffer, static_cast<std::size_t>(length));
    if (target.front() == '/')
        return target;
    return FolderOf(path) + "/" + target;
}

bool IsOwnFolder(const std::string& folder)
{
    // Mode 0755 passes, 0775 fails on the group's write bit.
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace tamsel::os
