/*
 * Answers each folder question from Qt or the user-place helpers and turns the paths into the
 * platform's own separators. Most folder paths first pass through WithSeparator; the home folder
 * does not, and the current folder is simply empty.
 */
#include "platform/qt_folders.h"

#include "platform/user_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tamsel::platform {
namespace {

QString WithSeparator(const QString& folder)
{
    // An empty path stays empty, since a lone '/' would name the root instead of "none".
    if (folder.isEmpty() || folder.endsWith('/') || folder.endsWith(QDir::separator()))
        return folder;
    return folder + '/';
}

} // namespace

QString QtFolders::ProgramFile()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

QString QtFolders::ProgramFolder()
{
    return QDir::toNativeSeparators(WithSeparator(QCoreApplication::applicationDirPath()));
}

QString QtFolders::TemporaryFolder()
{
    return QDir::toNativeSeparators(WithSeparator(QDir::tempPath()));
}

QString QtFolders::UserDataFolder()
{
    return QDir::toNativeSeparators(WithSeparator(UserLocation(QStandardPaths::GenericDataLocation)));
}

QString QtFolders::HomeFolder()
{
    return QDir::toNativeSeparators(UserHomeFolder());
}

QString QtFolders::DocumentsFolder()
{
    return QDir::toNativeSeparators(WithSeparator(UserLocation(QStandardPaths::DocumentsLocation)));
}

QString QtFolders::CurrentFolder()
{
    return {};
}

} // namespace tamsel::platform
