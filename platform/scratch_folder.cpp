/*
 * Picks a temporary folder and then a per-user folder inside it, and hands back either the
 * finished path or the reason there is none. Only a fallback folder is created along the way.
 * MakePrivateFolder then has the last word on the inner folder, with paths and messages crossing
 * to the core as UTF-8.
 */
#include "platform/scratch_folder.h"

#include "platform/utf8_text.h"

#include "core/private_folder.h"
#include "core/utf8_path.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace tamsel::platform {
namespace {

QString WithSeparator(const QString& folder)
{
    return folder.endsWith('/') || folder.endsWith(QDir::separator()) ? folder : folder + '/';
}

std::optional<QString> MadeFolder(const QString& folder)
{
    std::error_code error;
    // A folder that exists already is no error here.
    std::filesystem::create_directories(PathFromUtf8(ToUtf8(folder)), error);
    if (!error)
        return std::nullopt;
    return QString("Cannot create folder \"%1\". %2").arg(folder, FromUtf8(error.message()));
}

} // namespace

QString TemporaryFolderOrFallback(Folders& folders)
{
    const QString folder = folders.TemporaryFolder();
    return WithSeparator(folder.isEmpty() ? FallbackTemporaryFolder() : folder);
}

ScratchFolder OpenScratchFolder(Folders& folders)
{
    // Asked separately, because TemporaryFolderOrFallback never returns an empty path and so
    // cannot tell which folder it took.
    const bool named = !folders.TemporaryFolder().isEmpty();
    const QString temporary = TemporaryFolderOrFallback(folders);
    // A folder the system names is used as it is: one that is missing is its
    // fault to report, not the program's to make.
    if (!named) {
        if (std::optional<QString> error = MadeFolder(temporary))
            return {{}, error};
    }
    const QString scratch = temporary + ScratchFolderName();
    if (const FileError error = MakePrivateFolder(ToUtf8(scratch)))
        return {{}, FromUtf8(*error)};
    return {scratch + '/', std::nullopt};
}

} // namespace tamsel::platform
