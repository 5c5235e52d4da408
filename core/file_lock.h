#pragma once

#include "core/atomic_file.h"

#include <chrono>
#include <memory>
#include <string>

namespace tamsel {

// An exclusive advisory lock on a lock file, for a read-change-write of a
// file that several programs change: every writer takes the lock of the same
// lock file first, so no change is made on content another has just
// replaced. The lock goes when this object does, or when the process ends.
class FileLock {
public:
    FileLock();
    ~FileLock();
    FileLock(FileLock&&) noexcept;
    FileLock& operator=(FileLock&&) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    enum class Outcome {
        Held,
        Busy,              // another held it all the time waited
        NotAnOrdinaryFile, // a link, a named pipe, a folder: refused without waiting on it
        CannotOpen,        // the lock file cannot be made or opened: see Reason
    };
    struct Result {
        Outcome State = Outcome::Held;
        std::string Reason; // the system's, for CannotOpen
    };

    // Takes the lock of `lockPath`, made when missing (for this user alone),
    // waiting at most `longestWait` while another holds it.
    Result Acquire(const std::string& lockPath, std::chrono::milliseconds longestWait);

    void Release();

private:
    // The open lock file. Each system's part (file_lock_posix.cpp,
    // file_lock_windows.cpp) defines it, how it is closed, how it is opened
    // and one try for the lock; the waiting is the same for all.
    struct Handle;
    struct HandleCloser {
        void operator()(Handle* handle) const;
    };
    using HandlePtr = std::unique_ptr<Handle, HandleCloser>;
    enum class Attempt { Taken, HeldByAnother, Failed };

    // Opens the lock file, made when missing; null with `failure` set when it
    // cannot be opened or is not an ordinary file.
    static HandlePtr Open(const std::string& lockPath, Result& failure);
    // Takes the lock if nobody holds it, without waiting; `reason` is the
    // system's when it fails.
    static Attempt TryLock(Handle& handle, std::string& reason);

    HandlePtr handle_;
};

} // namespace tamsel
