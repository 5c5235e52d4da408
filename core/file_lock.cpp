/*
 * Waits for a lock by polling: Acquire opens the file once, then repeats TryLock with pauses until
 * the lock is taken, an attempt fails or the deadline passes. The handle stays local until then,
 * so an early return closes it.
 */
#include "core/file_lock.h"

#include <thread>

namespace tamsel {
namespace {

constexpr auto kRetryEvery = std::chrono::milliseconds(20);

} // namespace

FileLock::FileLock() = default;
FileLock::~FileLock() = default;
FileLock::FileLock(FileLock&&) noexcept = default;
FileLock& FileLock::operator=(FileLock&&) noexcept = default;

FileLock::Result FileLock::Acquire(const std::string& lockPath, std::chrono::milliseconds longestWait)
{
    // A lock held before is given up even if the new one cannot be had.
    Release();
    Result failure;
    HandlePtr handle = Open(lockPath, failure);
    if (handle == nullptr)
        return failure;
    const auto deadline = std::chrono::steady_clock::now() + longestWait;
    for (std::string reason;;) {
        const Attempt attempt = TryLock(*handle, reason);
        if (attempt == Attempt::Taken)
            break;
        if (attempt == Attempt::Failed)
            return {Outcome::CannotOpen, reason};
        // Checked after an attempt, so a wait of zero still tries once.
        if (std::chrono::steady_clock::now() >= deadline)
            return {Outcome::Busy, {}};
        std::this_thread::sleep_for(kRetryEvery);
    }
    handle_ = std::move(handle);
    return {};
}

void FileLock::Release()
{
    handle_.reset(); // closing the file ends the lock
}

} // namespace tamsel
