#include "core/atomic_file.h"

#include "core/file_system.h"

#include <atomic>

namespace tamsel {
namespace {

std::string CannotWriteFile(const std::string& path, std::string_view reason)
{
    return "Cannot write file \"" + path + "\". " + std::string(reason);
}

// What stands at the target now decides whether it may be replaced and with
// which permissions. It is only looked at: opening a named pipe could block.
struct Target {
    bool Replaceable = true;
    unsigned Permissions = 0666; // masked by the umask when the file is new
    bool KeepsPermissions = false;
};

Target InspectTarget(const std::string& path)
{
    const os::EntryStatus entry = os::InspectEntry(path);
    switch (entry.Kind) {
    case os::EntryKind::Missing: // or a folder on the way is wrong: creating the new file tells why
        return {};
    case os::EntryKind::OrdinaryFile:
        return {true, entry.Permissions, true};
    case os::EntryKind::Link:
        return {true, 0666, false};
    default:
        return {false, 0666, false};
    }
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

FileError WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    const Target target = InspectTarget(path);
    if (!target.Replaceable)
        return CannotCreateFile(path, kNotAnOrdinaryFile);
    TemporaryFile temporary = CreateTemporaryFor(path, target.Permissions);
    if (temporary.Error)
        return CannotCreateFile(path, *temporary.Error);
    // The umask narrowed the permissions at creation; a replaced file keeps
    // its own.
    if (target.KeepsPermissions)
        (void)temporary.File.SetPermissions(target.Permissions);
    os::Failure error = FillAndFlush(temporary, bytes);
    if (!error)
        error = os::ReplaceEntry(temporary.Path, path);
    if (!error)
        return std::nullopt;
    os::RemoveFile(temporary.Path);
    return CannotWriteFile(path, *error);
}

} // namespace tamsel
