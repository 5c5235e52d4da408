#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace tamsel::platform {

// Where per-user strings live on this system, and the name a value has
// there. One implementation per system, chosen by the build.
std::unique_ptr<QSettings> OpenUserStore(const QString& iniFile, const QString& keyPath);
QString UserStoreKey(const QString& keyPath, const QString& valueName);

} // namespace tamsel::platform
