#include "core/file_lock.h"

#include "core/file_system.h"
#include "core/system_support_windows.h"

#include <windows.h>

namespace tamsel {
namespace {

// Shared for reading and writing, so that every program can open the lock
// file; the lock itself is a byte range (see TryLock).
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

struct FileLock::Handle {
    HANDLE File = INVALID_HANDLE_VALUE;
};

void FileLock::HandleCloser::operator()(Handle* handle) const
{
    if (handle->File != INVALID_HANDLE_VALUE)
        ::CloseHandle(handle->File);
    delete handle;
}

// A link or any other reparse point is refused before it is opened, as is
// anything but an ordinary file.
FileLock::HandlePtr FileLock::Open(const std::string& lockPath, Result& failure)
{
    const os::EntryKind kind = os::InspectEntry(lockPath).Kind;
    if (kind != os::EntryKind::Missing && kind != os::EntryKind::OrdinaryFile) {
        failure = {Outcome::NotAnOrdinaryFile, {}};
        return nullptr;
    }
    HandlePtr handle(new Handle);
    handle->File = ::CreateFileW(os::WidePath(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                 OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle->File == INVALID_HANDLE_VALUE) {
        failure = {Outcome::CannotOpen, os::SystemMessage(::GetLastError())};
        return nullptr;
    }
    if (::GetFileType(handle->File) != FILE_TYPE_DISK) {
        failure = {Outcome::NotAnOrdinaryFile, {}};
        return nullptr;
    }
    return handle;
}

// The lock is the first byte, taken with LockFileEx.
FileLock::Attempt FileLock::TryLock(Handle& handle, std::string& reason)
{
    OVERLAPPED start{};
    if (::LockFileEx(handle.File, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start) != 0)
        return Attempt::Taken;
    const DWORD error = ::GetLastError();
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING)
        return Attempt::HeldByAnother;
    reason = os::SystemMessage(error);
    return Attempt::Failed;
}

} // namespace tamsel
