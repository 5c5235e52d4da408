#include "ui/settings/program_settings.h"

#include "ui/settings/setting_keys.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tamsel::ui {
namespace {

const QString kBuiltInSettings = ":/tamsel/settings.ini";

} // namespace

ProgramSettings::ProgramSettings(const QString& programFolder)
    : overrideFile_(QDir(programFolder).filePath(overrideFileName()))
{
}

QString ProgramSettings::value(const QString& key) const
{
    if (QFileInfo::exists(overrideFile_)) {
        const QSettings local(overrideFile_, QSettings::IniFormat);
        if (local.contains(key))
            return local.value(key).toString();
    }
    return QSettings(kBuiltInSettings, QSettings::IniFormat).value(key).toString();
}

QString ProgramSettings::homePage() const
{
    return value(setting_keys::kHomePage);
}

} // namespace tamsel::ui
