#pragma once

#include <QStandardPaths>
#include <QString>

namespace tamsel::platform {

// The user's home folder; empty when the system names none (on POSIX, HOME
// unset or empty), where Qt would give the root folder in its stead. One
// implementation per system (user_places_posix.cpp, user_places_windows.cpp).
QString UserHomeFolder();

// QStandardPaths::writableLocation(location), or empty when that would lie
// in a home the system does not name: without a home, only a place the user
// named by its own variable (an absolute XDG_DATA_HOME, XDG_CONFIG_HOME) is
// one, and nothing is ever made under the root folder instead.
QString UserLocation(QStandardPaths::StandardLocation location);

} // namespace tamsel::platform
