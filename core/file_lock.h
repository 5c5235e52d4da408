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

    bool IsHeld() const;
    void Release();

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

} // namespace tamsel
