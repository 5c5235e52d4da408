#pragma once

#include "platform/folders.h"

#include <QString>

#include <optional>

namespace tamsel::platform {

struct ScratchFolder {
    QString Path;                 // ends in a separator; empty when Error is set
    std::optional<QString> Error; // "Cannot create folder "<path>". <reason>"
};

// The folder of the program's scratch files ("more.txt", "Contributor.txt",
// "update.ini"): "tamsel-<user id>" inside the temporary folder, reachable by
// this user alone, so that nobody else can plant a link or a pipe under a
// scratch file's name or read what the program puts there. Made when
// missing; anything else found at that name is refused, never used.
ScratchFolder OpenScratchFolder(Folders& folders);

// "tamsel-<user id>": the scratch folder's name within the temporary folder
// (on Windows the user's security id).
QString ScratchFolderName();

// The temporary folder, never empty, ending in a separator: when the system
// names none, FallbackTemporaryFolder() (made when missing).
QString TemporaryFolderOrFallback(Folders& folders);

// The temporary folder when the system names none: $TMPDIR as it stands,
// else /tmp; on Windows "C:\Windows\Temp".
QString FallbackTemporaryFolder();

} // namespace tamsel::platform
