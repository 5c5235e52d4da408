/*
 * Takes the user's folders from Qt, but looks at the environment first, so that a missing HOME
 * gives an empty path. UserLocation builds on UserHomeFolder for this and lets an absolute XDG
 * variable make up for the missing home.
 */
#include "platform/user_places.h"

#include <QDir>

namespace tamsel::platform {
namespace {

// The variable that names a location apart from the home, if any.
const char* VariableNaming(QStandardPaths::StandardLocation location)
{
    switch (location) {
    case QStandardPaths::GenericDataLocation:
    case QStandardPaths::AppDataLocation:
    case QStandardPaths::AppLocalDataLocation:
        return "XDG_DATA_HOME";
    case QStandardPaths::GenericConfigLocation:
    case QStandardPaths::AppConfigLocation:
    case QStandardPaths::ConfigLocation:
        return "XDG_CONFIG_HOME";
    default:
        // Such a location depends on the home alone and comes out empty without one.
        return nullptr;
    }
}

} // namespace

QString UserHomeFolder()
{
    return qEnvironmentVariable("HOME").isEmpty() ? QString() : QDir::homePath();
}

QString UserLocation(QStandardPaths::StandardLocation location)
{
    const char* variable = VariableNaming(location);
    // A relative value such as "data" does not count as a named place.
    const bool named = variable != nullptr && QDir::isAbsolutePath(qEnvironmentVariable(variable));
    if (UserHomeFolder().isEmpty() && !named)
        return {};
    return QStandardPaths::writableLocation(location);
}

} // namespace tamsel::platform
