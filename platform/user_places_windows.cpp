#include "platform/user_places.h"

#include <QDir>

namespace tamsel::platform {

// Windows always names the user's profile folder.
QString UserHomeFolder()
{
    return QDir::homePath();
}

QString UserLocation(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

} // namespace tamsel::platform
