#include "platform/settings_store.h"

namespace tamsel::platform {

// One INI file holds every key path: "Software\Korvel" value "27" is the key
// "Software/Korvel/27".
std::unique_ptr<QSettings> OpenUserStore(const QString& iniFile, const QString&)
{
    return std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
}

QString UserStoreKey(const QString& keyPath, const QString& valueName)
{
    return QString(keyPath).replace('\\', '/') + '/' + valueName;
}

} // namespace tamsel::platform
