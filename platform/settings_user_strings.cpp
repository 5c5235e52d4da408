#include "platform/settings_user_strings.h"

#include "platform/settings_store.h"
#include "platform/user_places.h"

#include <QStandardPaths>

namespace tamsel::platform {

SettingsUserStrings::SettingsUserStrings(QString iniFile) : iniFile_(std::move(iniFile)) {}

QString SettingsUserStrings::DefaultIniFile()
{
    const QString folder = UserLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QString() : folder + "/Korvel/registry.ini";
}

UserStrings::ReadResult SettingsUserStrings::Read(const QString& keyPath, const QString& valueName)
{
    const auto store = OpenUserStore(iniFile_, keyPath);
    if (!store)
        return {};
    const QVariant value = store->value(UserStoreKey(keyPath, valueName));
    if (!value.isValid())
        return {};
    if (value.typeId() != QMetaType::QString)
        return {{}, QString("Invalid data type for '%1'").arg(valueName)};
    return {value.toString(), std::nullopt};
}

bool SettingsUserStrings::Write(const QString& keyPath, const QString& valueName, const QString& text)
{
    return WriteUserStore(iniFile_, keyPath, valueName, text);
}

bool SettingsUserStrings::CreateKey(const QString& keyPath)
{
    // Writing a value creates its key; here it is enough that the store
    // takes writes. Its folder is made here, where it may be made, so that
    // the settings store never makes it elsewhere.
    if (!PrepareUserStore(iniFile_))
        return false;
    const auto store = OpenUserStore(iniFile_, keyPath);
    if (!store)
        return false;
    store->sync();
    return store->isWritable() && store->status() == QSettings::NoError;
}

} // namespace tamsel::platform
