#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The few file operations the core needs from the operating system. One
// implementation per system (file_system_posix.cpp, file_system_windows.cpp),
// chosen by the build. Paths are UTF-8 on every system.
namespace tamsel::os {

// The system's reason for a failed step, in words; empty when it worked.
using Failure = std::optional<std::string>;

enum class EntryKind { Missing, OrdinaryFile, Link, Folder, Other };

struct EntryStatus {
    EntryKind Kind = EntryKind::Missing;
    // POSIX permission bits; on Windows 0444 for a read-only file, else 0666.
    unsigned Permissions = 0666;
};

// What stands at `path` itself, found without opening it (so a named pipe
// cannot block): a link (on Windows any reparse point, a junction too) is
// reported as a link, never followed. A path that cannot be looked at, for
// a folder on the way is wrong, reads as missing.
EntryStatus InspectEntry(const std::string& path);

// True only when nothing at all stands at `path`, links followed.
bool IsMissing(const std::string& path);

// An open file, closed once.
class SystemFile {
public:
    SystemFile() = default;
    explicit SystemFile(std::intptr_t handle) : handle_(handle) {}
    ~SystemFile();
    SystemFile(SystemFile&& other) noexcept : handle_(std::exchange(other.handle_, kClosed)) {}
    SystemFile& operator=(SystemFile&& other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;

    bool IsOpen() const { return handle_ != kClosed; }
    Failure WriteAll(std::string_view bytes);
    // Appends to `bytes` up to the end; stops, and sets `tooLarge`, once the
    // file would pass `limit` bytes.
    Failure ReadToEnd(std::size_t limit, std::string& bytes, bool& tooLarge);
    // Waits until what was written is on the disk.
    Failure FlushToDisk();
    // Sets the permission bits (on Windows only the read-only flag counts).
    Failure SetPermissions(unsigned permissions);
    // Reports the error a close can give, which a writer must see.
    Failure Close();

private:
    static constexpr std::intptr_t kClosed = -1;
    std::intptr_t handle_ = kClosed; // a descriptor, or a Windows handle
};

struct OpenedFile {
    SystemFile File;
    Failure Error;
    bool AlreadyExists = false; // CreateNewFile: the name is taken
    bool NotOrdinary = false;   // OpenForReading: what is there is no ordinary file
    std::uint64_t Size = 0;     // OpenForReading: the size the system reports
};

// Creates a new file for writing with `permissions` (narrowed by the umask
// on POSIX). Fails with AlreadyExists when anything, a link too, has that
// name: nothing is ever written through a link.
OpenedFile CreateNewFile(const std::string& path, unsigned permissions);

// Opens a file for reading without waiting: a named pipe or a device never
// holds the caller up, and anything but an ordinary file is refused with
// NotOrdinary. Links are followed.
OpenedFile OpenForReading(const std::string& path);

// Puts the file `from` in the place of `to` in one step, so that readers and
// a crash see one or the other; a link at `to` is itself replaced. Both
// must lie in the same folder.
Failure ReplaceEntry(const std::string& from, const std::string& to);

// Removes a file, or a link itself; failures are ignored.
void RemoveFile(const std::string& path);

// Makes one folder that only this user can reach (0700 on POSIX, an
// owner-only access list on Windows). AlreadyExists-like: true in the pair
// when something of that name was there already, which is left as it is.
struct MadeFolder {
    Failure Error;
    bool AlreadyExists = false;
};
MadeFolder MakeOwnFolder(const std::string& path);

// True when `folder` (empty: the current folder) is a folder this process
// may create files in.
bool MayCreateFilesIn(const std::string& folder);

// True when this process may change the file at `path`: false for a file
// marked read-only, or one whose permissions forbid it.
bool MayWriteFile(const std::string& path);

// Why this process may not change the existing file at `path`, in the
// system's words ("Permission denied"); nothing when it may.
Failure WhyNotWritable(const std::string& path);

// Waits until the entries of the folder holding `path` are on the disk, so
// that a replaced file stays replaced after a crash. Failures are ignored.
void FlushFolderOf(const std::string& path);

// What the link at `path` leads to, as a path (a relative target taken from
// the link's own folder); empty when `path` is no link or cannot be read.
// On Windows, where a link's text is not plain, the file it finally leads to.
std::string LinkTarget(const std::string& path);

// True when `folder` belongs to this user and nobody else may add, remove or
// replace entries in it: the links there are the user's own.
bool IsOwnFolder(const std::string& folder);

// A number that tells this process from others running now.
unsigned long ProcessNumber();

// The folder separators of this system: '/' on POSIX, '\\' and '/' on
// Windows.
bool IsSeparator(char c);

} // namespace tamsel::os
