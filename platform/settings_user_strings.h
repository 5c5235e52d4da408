#pragma once

#include "platform/user_strings.h"

namespace tamsel::platform {

// Per-user strings kept with QSettings. On Windows they are the registry
// values under HKEY_CURRENT_USER; elsewhere one INI file in the user's
// configuration folder holds them under the same key paths and value names.
class SettingsUserStrings : public UserStrings {
public:
    // `iniFile` replaces the default file (not used on Windows). Without a
    // file (no home and no XDG_CONFIG_HOME) nothing is read or written.
    explicit SettingsUserStrings(QString iniFile = DefaultIniFile());

    ReadResult Read(const QString& keyPath, const QString& valueName) override;
    bool Write(const QString& keyPath, const QString& valueName, const QString& text) override;
    bool CreateKey(const QString& keyPath) override;

    // "<config folder>/Korvel/registry.ini"
    static QString DefaultIniFile();

private:
    QString iniFile_;
};

} // namespace tamsel::platform
