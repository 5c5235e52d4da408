#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace tamsel::platform {

// Where per-user strings live on this system, and the name a value has
// there. One implementation per system, chosen by the build.

// The store for reading; null when it cannot be read safely (then it reads as
// empty).
std::unique_ptr<QSettings> OpenUserStore(const QString& iniFile, const QString& keyPath);
// Sets one value, creating its key; false when the store cannot take it,
// which then stays exactly as it was.
bool WriteUserStore(const QString& iniFile, const QString& keyPath, const QString& valueName, const QString& text);
QString UserStoreKey(const QString& keyPath, const QString& valueName);
// Makes the place of the store when it is missing (an INI file's folder,
// only inside a home that exists); false when it cannot be made.
bool PrepareUserStore(const QString& iniFile);

} // namespace tamsel::platform
