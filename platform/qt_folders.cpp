#include "platform/qt_folders.h"

#include <QCoreApplication>
#include <QDir>

namespace tamsel::platform {
namespace {

QString WithSeparator(const QString& folder)
{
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

} // namespace tamsel::platform
