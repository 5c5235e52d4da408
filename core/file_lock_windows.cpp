#include "core/file_lock.h"

#include "core/file_system.h"
#include "core/windows_support.h"

#include <thread>

#include <windows.h>

namespace tamsel {
namespace {

constexpr auto kRetryEvery = std::chrono::milliseconds(20);

// Shared for reading and writing, so that every program can open the lock
// file; the lock itself is the byte range taken with LockFileEx.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool TryLock(HANDLE file)
{
    OVERLAPPED start{};
    return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start) != 0;
}

} // namespace

struct FileLock::Handle {
    HANDLE File = INVALID_HANDLE_VALUE;

    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (File != INVALID_HANDLE_VALUE)
            ::CloseHandle(File);
    }
};

FileLock::FileLock() = default;
FileLock::~FileLock() = default;
FileLock::FileLock(FileLock&&) noexcept = default;
FileLock& FileLock::operator=(FileLock&&) noexcept = default;

FileLock::Result FileLock::Acquire(const std::string& lockPath, std::chrono::milliseconds longestWait)
{
    Release();
    // A link or any other reparse point is refused before it is opened, as
    // is anything but an ordinary file.
    const os::EntryKind kind = os::InspectEntry(lockPath).Kind;
    if (kind != os::EntryKind::Missing && kind != os::EntryKind::OrdinaryFile)
        return {Outcome::NotAnOrdinaryFile, {}};
    auto handle = std::make_unique<Handle>();
    const HANDLE file = ::CreateFileW(os::WidePath(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {Outcome::CannotOpen, os::SystemMessage(::GetLastError())};
    handle->File = file;
    if (::GetFileType(file) != FILE_TYPE_DISK)
        return {Outcome::NotAnOrdinaryFile, {}};
    const auto deadline = std::chrono::steady_clock::now() + longestWait;
    while (!TryLock(file)) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING)
            return {Outcome::CannotOpen, os::SystemMessage(error)};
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
