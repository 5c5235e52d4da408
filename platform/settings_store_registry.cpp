#include "platform/settings_store.h"

namespace tamsel::platform {

// The registry of the current user, key by key.
std::unique_ptr<QSettings> OpenUserStore(const QString&, const QString& keyPath)
{
    return std::make_unique<QSettings>("HKEY_CURRENT_USER\\" + keyPath, QSettings::NativeFormat);
}

QString UserStoreKey(const QString&, const QString& valueName)
{
    return valueName;
}

} // namespace tamsel::platform
