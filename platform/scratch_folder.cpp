#include "platform/scratch_folder.h"

#include "core/private_folder.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace tamsel::platform {
namespace {

QString WithSeparator(const QString& folder)
{
    return folder.endsWith('/') || folder.endsWith(QDir::separator()) ? folder : folder + '/';
}

// Qt reports no temporary folder when $TMPDIR names one that does not exist
// yet; the name is still the user's choice, so it is taken as it stands.
QString FallbackTemporaryFolder()
{
    const QString named = qEnvironmentVariable("TMPDIR");
    return QDir::isAbsolutePath(named) ? QDir::cleanPath(named) : QStringLiteral("/tmp");
}

std::optional<QString> MadeFolder(const QString& folder)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (!error)
        return std::nullopt;
    return QString("Cannot create folder \"%1\". %2").arg(folder, QString::fromLocal8Bit(error.message()));
}

} // namespace

QString ScratchFolderName()
{
    return QString("tamsel-%1").arg(::geteuid());
}

QString TemporaryFolderOrFallback(Folders& folders)
{
    const QString folder = folders.TemporaryFolder();
    return WithSeparator(folder.isEmpty() ? FallbackTemporaryFolder() : folder);
}

ScratchFolder OpenScratchFolder(Folders& folders)
{
    const bool named = !folders.TemporaryFolder().isEmpty();
    const QString temporary = TemporaryFolderOrFallback(folders);
    // A folder the system names is used as it is: one that is missing is its
    // fault to report, not the program's to make.
    if (!named) {
        if (std::optional<QString> error = MadeFolder(temporary))
            return {{}, error};
    }
    const QString scratch = temporary + ScratchFolderName();
    if (const FileError error = MakePrivateFolder(QFile::encodeName(scratch).toStdString()))
        return {{}, QString::fromLocal8Bit(*error)};
    return {scratch + '/', std::nullopt};
}

} // namespace tamsel::platform
