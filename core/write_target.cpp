#include "core/write_target.h"

#include "core/file_system.h"

namespace tamsel {
namespace {

// The most links followed in a row, as the system itself allows.
constexpr int kMostLinks = 40;

std::string FolderOf(const std::string& path)
{
    std::size_t nameStart = path.size();
    while (nameStart > 0 && !os::IsSeparator(path[nameStart - 1]))
        --nameStart;
    if (nameStart == 0)
        return ".";
    return nameStart == 1 ? path.substr(0, 1) : path.substr(0, nameStart - 1);
}

// Follows links as long as each lies in a folder of this user's own; stops
// at the first link that does not (which is then replaced) or on a loop.
std::string FollowOwnLinks(std::string path)
{
    for (int hop = 0; hop < kMostLinks; ++hop) {
        if (os::InspectEntry(path).Kind != os::EntryKind::Link || !os::IsOwnFolder(FolderOf(path)))
            return path;
        std::string target = os::LinkTarget(path);
        if (target.empty())
            return path;
        path = std::move(target);
    }
    return path;
}

} // namespace

WriteTarget InspectWriteTarget(const std::string& path)
{
    WriteTarget target;
    target.Path = FollowOwnLinks(path);
    const os::EntryStatus entry = os::InspectEntry(target.Path);
    switch (entry.Kind) {
    case os::EntryKind::Missing: // or a folder on the way is wrong: creating the new file tells why
    case os::EntryKind::Link:
        return target;
    case os::EntryKind::OrdinaryFile:
        target.IsOrdinaryFile = true;
        target.Mode = entry.Permissions;
        target.RefusedBecause = os::WhyNotWritable(target.Path).value_or(std::string());
        return target;
    default:
        target.Replaceable = false;
        return target;
    }
}

} // namespace tamsel
