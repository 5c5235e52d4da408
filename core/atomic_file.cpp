#include "core/atomic_file.h"

#include "core/file_system.h"
#include "core/write_target.h"

#include <atomic>

namespace tamsel {
namespace {

std::string CannotWriteFile(const std::string& path, std::string_view reason)
{
    return "Cannot write file \"" + path + "\". " + std::string(reason);
}

// The new file sits beside the target, so that the rename stays within one
// file system; its hidden name ends in neither ".txt" nor the target's name,
// so no listing of name lists picks it up.
std::string TemporaryNameFor(const std::string& path, unsigned attempt)
{
    static std::atomic<unsigned> counter{0};
    std::size_t nameStart = path.size();
    while (nameStart > 0 && !os::IsSeparator(path[nameStart - 1]))
        --nameStart;
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + "." + std::to_string(os::ProcessNumber()) + "-" +
           std::to_string(counter++) + "-" + std::to_string(attempt) + ".part";
}

struct TemporaryFile {
    std::string Path;
    os::SystemFile File;
    os::Failure Error;
};

TemporaryFile CreateTemporaryFor(const std::string& path, unsigned permissions)
{
    os::OpenedFile opened;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryNameFor(path, attempt);
        opened = os::CreateNewFile(name, permissions);
        if (!opened.AlreadyExists)
            return {std::move(name), std::move(opened.File), std::move(opened.Error)};
    }
    return {{}, {}, std::move(opened.Error)};
}

// Everything up to the rename: the reason of the first step that failed.
os::Failure FillAndFlush(TemporaryFile& temporary, std::string_view bytes)
{
    if (os::Failure error = temporary.File.WriteAll(bytes))
        return error;
    if (os::Failure error = temporary.File.FlushToDisk())
        return error;
    return temporary.File.Close();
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
    if (!target.RefusedBecause.empty())
        return CannotCreateFile(path, target.RefusedBecause);
    const unsigned permissions =
        target.IsOrdinaryFile ? target.Mode : (access == NewFileAccess::OwnerOnly ? 0600u : 0666u);
    TemporaryFile temporary = CreateTemporaryFor(target.Path, permissions);
    if (temporary.Error)
        return CannotCreateFile(path, *temporary.Error);
    // The umask narrowed the permissions at creation; a replaced file keeps
    // its own.
    if (target.IsOrdinaryFile)
        (void)temporary.File.SetPermissions(permissions);
    os::Failure error = FillAndFlush(temporary, bytes);
    if (!error)
        error = os::ReplaceEntry(temporary.Path, target.Path);
    if (!error) {
        os::FlushFolderOf(target.Path);
        return std::nullopt;
    }
    os::RemoveFile(temporary.Path);
    return CannotWriteFile(path, *error);
}

} // namespace tamsel
