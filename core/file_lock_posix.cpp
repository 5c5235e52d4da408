/*
 * Opens a lock file and tries flock on it without blocking, leaving the waiting to the caller.
 * Open separates a wrong kind of file from a system error, and TryLock separates a lock held
 * elsewhere from a real failure. The lock belongs to the open file, so destroying the Handle,
 * whose descriptor closes itself, gives it up.
 */
#include "core/file_lock.h"

#include "core/file_descriptor.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace tamsel {
namespace {

// O_NOFOLLOW refuses a planted link, O_NONBLOCK keeps a named pipe from
// holding the open up; what is opened must then be an ordinary file.
int OpenLockFile(const std::string& path, FileDescriptor& file)
{
    file = FileDescriptor(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!file.IsOpen())
        return errno;
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return errno;
    // errno values are positive, so -1 is free to mean that the open worked but found no ordinary
    // file.
    return S_ISREG(status.st_mode) ? 0 : -1;
}

} // namespace

struct FileLock::Handle {
    FileDescriptor File;
};

void FileLock::HandleCloser::operator()(Handle* handle) const
{
    delete handle;
}

FileLock::HandlePtr FileLock::Open(const std::string& lockPath, Result& failure)
{
    HandlePtr handle(new Handle);
    if (const int error = OpenLockFile(lockPath, handle->File)) {
        // O_NOFOLLOW makes a link fail with ELOOP, and opening a folder for writing fails with
        // EISDIR.
        if (error < 0 || error == ELOOP || error == EISDIR)
            failure = {Outcome::NotAnOrdinaryFile, {}};
        else
            failure = {Outcome::CannotOpen, std::strerror(error)};
        return nullptr;
    }
    return handle;
}

FileLock::Attempt FileLock::TryLock(Handle& handle, std::string& reason)
{
    while (::flock(handle.File.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return Attempt::HeldByAnother;
        if (errno != EINTR) {
            reason = std::strerror(errno);
            return Attempt::Failed;
        }
    }
    return Attempt::Taken;
}

} // namespace tamsel
