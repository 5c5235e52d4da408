#include "platform/settings_store.h"

namespace tamsel::platform {

// The registry of the current user, key by key.
std::unique_ptr<QSettings> OpenUserStore(const QString&, const QString& keyPath)
{
    return std::make_unique<QSettings>("HKEY_CURRENT_USER\\" + keyPath, QSettings::NativeFormat);
}

bool WriteUserStore(const QString& iniFile, const QString& keyPath, const QString& valueName, const QString& text)
{
    const auto store = OpenUserStore(iniFile, keyPath);
    if (!store->isWritable())
        return false;
    store->setValue(UserStoreKey(keyPath, valueName), text);
    store->sync();
    return store->status() == QSettings::NoError;
}

// The registry is always there.
bool PrepareUserStore(const QString&)
{
    return true;
}

QString UserStoreKey(const QString&, const QString& valueName)
{
    return valueName;
}

} // namespace tamsel::platform
