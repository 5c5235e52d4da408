/*
 * Wraps POSIX file calls so that callers get results and error texts instead of errno. The opening
 * functions hand back a SystemFile that owns the descriptor and does the writing, reading and
 * syncing on it. Its destructor closes what is still open but drops the error, so a writer has to
 * call Close to learn of one.
 */
#include "core/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamsel::os {
namespace {

Failure Reason(int error)
{
    return std::string(std::strerror(error));
}

int Descriptor(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

OpenedFile Failed(int error)
{
    OpenedFile opened;
    opened.Error = Reason(error);
    return opened;
}

} // namespace

EntryStatus InspectEntry(const std::string& path)
{
    struct stat status {};
    // lstat looks at a link itself. On failure the default status comes back: Missing, with 0666.
    if (::lstat(path.c_str(), &status) != 0)
        return {};
    const unsigned permissions = status.st_mode & 07777;
    if (S_ISREG(status.st_mode))
        return {EntryKind::OrdinaryFile, permissions};
    if (S_ISLNK(status.st_mode))
        return {EntryKind::Link, permissions};
    if (S_ISDIR(status.st_mode))
        return {EntryKind::Folder, permissions};
    return {EntryKind::Other, permissions};
}

bool IsMissing(const std::string& path)
{
    struct stat status {};
    // stat follows links, so a link whose target is gone counts as missing. An error such as
    // EACCES does not, since something may be there.
    return ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

SystemFile::~SystemFile()
{
    if (IsOpen())
        ::close(Descriptor(handle_));
}

Failure SystemFile::WriteAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(Descriptor(handle_), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return Reason(errno);
        // write may take fewer bytes than asked: if 60 of 100 are written, the other 40 go round
        // again.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

Failure SystemFile::ReadToEnd(std::size_t limit, std::string& bytes, bool& tooLarge)
{
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(Descriptor(handle_), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Reason(errno);
        if (got == 0)
            return std::nullopt;
        // Checked before appending, and bytes held on entry count too. With a limit of 100000, an
        // empty start and a 120000-byte file read in full chunks, 65536 bytes are kept and the
        // next 54464 dropped. Exactly the limit is accepted.
        tooLarge = bytes.size() + static_cast<std::size_t>(got) > limit;
        if (tooLarge)
            return std::nullopt;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

Failure SystemFile::FlushToDisk()
{
    return ::fsync(Descriptor(handle_)) == 0 ? Failure() : Reason(errno);
}

Failure SystemFile::SetPermissions(unsigned permissions)
{
    // fchmod sets these bits regardless of the umask, unlike the mode given to open.
    return ::fchmod(Descriptor(handle_), static_cast<mode_t>(permissions)) == 0 ? Failure() : Reason(errno);
}

Failure SystemFile::Close()
{
    // Marked closed whatever the result, so the destructor cannot close the number again after
    // another open has been given it.
    const int result = ::close(Descriptor(std::exchange(handle_, kClosed)));
    return result == 0 ? Failure() : Reason(errno);
}

OpenedFile CreateNewFile(const std::string& path, unsigned permissions)
{
    // O_EXCL makes the check for an existing name and the creation one step.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(permissions));
    if (fd < 0) {
        OpenedFile opened = Failed(errno);
        opened.AlreadyExists = errno == EEXIST;
        return opened;
    }
    OpenedFile opened;
    opened.File = SystemFile(fd);
    return opened;
}

OpenedFile OpenForReading(const std::string& path)
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failed(errno);
    OpenedFile opened;
    opened.File = SystemFile(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return Failed(errno);
    // Only this flag tells: Error stays empty and File stays open, so a caller must test it before
    // reading.
    opened.NotOrdinary = !S_ISREG(status.st_mode);
    opened.Size = static_cast<std::uint64_t>(status.st_size);
    return opened;
}

Failure ReplaceEntry(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0 ? Failure() : Reason(errno);
}

void RemoveFile(const std::string& path)
{
    ::unlink(path.c_str());
}

MadeFolder MakeOwnFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) == 0)
        return {};
    // A taken name sets the flag and leaves Error empty, even if a plain file has that name.
    return {errno == EEXIST ? Failure() : Reason(errno), errno == EEXIST};
}

bool MayCreateFilesIn(const std::string& folder)
{
    // stat would fail on an empty path. Creating an entry needs both write and search permission
    // on the folder, hence W_OK and X_OK together.
    const std::string path = folder.empty() ? "." : folder;
    struct stat status {};
    // access() asks the kernel, which knows read-only mounts and the
    // process's own user; permission bits alone would not.
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

bool MayWriteFile(const std::string& path)
{
    return ::access(path.c_str(), W_OK) == 0;
}

unsigned long ProcessNumber()
{
    return static_cast<unsigned long>(::getpid());
}

bool IsSeparator(char c)
{
    return c == '/';
}

} // namespace tamsel::os
