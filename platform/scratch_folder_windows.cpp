#include "platform/scratch_folder.h"

#include "core/system_support_windows.h"

namespace tamsel::platform {

// The temporary folder of a Windows user is usually their own already; the
// security id keeps users apart where several share one (TMP set to a
// common folder).
QString ScratchFolderName()
{
    return "tamsel-" + QString::fromStdWString(os::CurrentUserSid());
}

QString FallbackTemporaryFolder()
{
    return QStringLiteral("C:/Windows/Temp");
}

} // namespace tamsel::platform
