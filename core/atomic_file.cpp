#include "core/atomic_file.h"

#include "core/file_descriptor.h"
#include "core/write_target.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamsel {
namespace {

std::string CannotWriteFile(const std::string& path, int error)
{
    return "Cannot write file \"" + path + "\". " + std::strerror(error);
}

// The new file sits beside the target, so that the rename stays within one
// file system; its hidden name ends in neither ".txt" nor the target's name,
// so no listing of name lists picks it up.
std::string TemporaryNameFor(const std::string& path, unsigned attempt)
{
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + "." + std::to_string(::getpid()) + "-" +
           std::to_string(counter++) + "-" + std::to_string(attempt) + ".part";
}

struct TemporaryFile {
    std::string Path;
    FileDescriptor File;
    int Error = 0;
};

TemporaryFile CreateTemporaryFor(const std::string& path, mode_t mode)
{
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        TemporaryFile temporary{TemporaryNameFor(path, attempt), {}, 0};
        temporary.File =
            FileDescriptor(::open(temporary.Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (temporary.File.IsOpen() || errno != EEXIST) {
            temporary.Error = temporary.File.IsOpen() ? 0 : errno;
            return temporary;
        }
    }
    return {{}, {}, EEXIST};
}

int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Everything up to the rename: 0, or the errno of the first step that failed.
int FillAndFlush(TemporaryFile& temporary, std::string_view bytes)
{
    if (const int error = WriteAll(temporary.File.Get(), bytes))
        return error;
    if (::fsync(temporary.File.Get()) != 0)
        return errno;
    return temporary.File.Close();
}

// A rename is on the disk only once the folder holding it is.
void FlushFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
    const FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen())
        (void)::fsync(handle.Get());
}

} // namespace

std::string CannotCreateFile(const std::string& path, std::string_view reason)
{
    return "Cannot create file \"" + path + "\". " + std::string(reason);
}

FileError WriteFileAtomically(const std::string& path, std::string_view bytes, NewFileAccess access)
{
    const WriteTarget target = InspectWriteTarget(path);
    if (!target.Replaceable)
        return CannotCreateFile(path, kNotAnOrdinaryFile);
    if (target.RefusedBecause != 0)
        return CannotCreateFile(path, std::strerror(target.RefusedBecause));
    const mode_t mode = target.IsOrdinaryFile ? target.Mode : (access == NewFileAccess::OwnerOnly ? 0600 : 0666);
    TemporaryFile temporary = CreateTemporaryFor(target.Path, mode);
    if (temporary.Error != 0)
        return CannotCreateFile(path, std::strerror(temporary.Error));
    // The umask narrowed the mode at creation; a replaced file keeps its own.
    if (target.IsOrdinaryFile)
        (void)::fchmod(temporary.File.Get(), mode);
    int error = FillAndFlush(temporary, bytes);
    if (error == 0 && ::rename(temporary.Path.c_str(), target.Path.c_str()) != 0)
        error = errno;
    if (error == 0) {
        FlushFolderOf(target.Path);
        return std::nullopt;
    }
    ::unlink(temporary.Path.c_str());
    return CannotWriteFile(path, error);
}

} // namespace tamsel
