#include "core/file_lock.h"

#include "core/file_descriptor.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace tamsel {
namespace {

constexpr auto kRetryEvery = std::chrono::milliseconds(20);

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
    return S_ISREG(status.st_mode) ? 0 : -1;
}

bool TryLock(int fd)
{
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

struct FileLock::Handle {
    FileDescriptor File;
};

FileLock::FileLock() = default;
FileLock::~FileLock() = default;
FileLock::FileLock(FileLock&&) noexcept = default;
FileLock& FileLock::operator=(FileLock&&) noexcept = default;

FileLock::Result FileLock::Acquire(const std::string& lockPath, std::chrono::milliseconds longestWait)
{
    Release();
    auto handle = std::make_unique<Handle>();
    if (const int error = OpenLockFile(lockPath, handle->File)) {
        if (error < 0 || error == ELOOP)
            return {Outcome::NotAnOrdinaryFile, {}};
        return {Outcome::CannotOpen, std::strerror(error)};
    }
    const auto deadline = std::chrono::steady_clock::now() + longestWait;
    while (!TryLock(handle->File.Get())) {
        if (errno != EWOULDBLOCK)
            return {Outcome::CannotOpen, std::strerror(errno)};
        if (std::chrono::steady_clock::now() >= deadline)
            return {Outcome::Busy, {}};
        std::this_thread::sleep_for(kRetryEvery);
    }
    handle_ = std::move(handle);
    return {};
}

bool FileLock::IsHeld() const
{
    return handle_ != nullptr;
}

void FileLock::Release()
{
    handle_.reset(); // closing the file ends the lock
}

} // namespace tamsel
