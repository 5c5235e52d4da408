#include "platform/scratch_folder.h"

#include <QDir>

#include <unistd.h>

namespace tamsel::platform {

QString ScratchFolderName()
{
    return QString("tamsel-%1").arg(::geteuid());
}

// Qt reports no temporary folder when $TMPDIR names one that does not exist
// yet; the name is still the user's choice, so it is taken as it stands.
QString FallbackTemporaryFolder()
{
    const QString named = qEnvironmentVariable("TMPDIR");
    return QDir::isAbsolutePath(named) ? QDir::cleanPath(named) : QStringLiteral("/tmp");
}

} // namespace tamsel::platform
