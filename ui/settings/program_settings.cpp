#include "ui/settings/program_settings.h"

#include "core/ini_file.h"
#include "core/text_file.h"
#include "ui/settings/setting_keys.h"
#include "ui/text_conversion.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <optional>

namespace tamsel::ui {
namespace {

const QString kBuiltInSettings = ":/tamsel/settings.ini";

// A few dozen addresses; anything far larger is not a settings file and
// would only slow the start down.
constexpr std::size_t kLargestSettingsFile = 1024 * 1024;

// Why the override file cannot be used; nothing when it can, or when there
// is none. It is read without waiting, so that a named pipe or a device in
// its place cannot hold the program up, and it is checked before QSettings
// opens it by name.
std::optional<QString> OverrideFileProblem(const QString& path)
{
    const FileContent content = ReadSettingsFile(ToUtf8(path), kLargestSettingsFile);
    if (content.Error)
        return FromUtf8(*content.Error);
    return std::nullopt;
}

// A bad override file is skipped for the whole run, with one line on stderr
// at start-up rather than a box: the program works on without it.
QString UsableOverrideFile(const QString& path)
{
    const std::optional<QString> problem = OverrideFileProblem(path);
    if (!problem)
        return path;
    qWarning().noquote() << *problem + " The built-in settings are used.";
    return {};
}

} // namespace

ProgramSettings::ProgramSettings(const QString& programFolder)
    : overrideFile_(UsableOverrideFile(QDir(programFolder).filePath(overrideFileName())))
{
}

QString ProgramSettings::value(const QString& key) const
{
    // Checked again at every use: the file may have changed since the start.
    if (!overrideFile_.isEmpty() && QFileInfo::exists(overrideFile_) && !OverrideFileProblem(overrideFile_)) {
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
