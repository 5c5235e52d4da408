/*
 * Points HOME and Qt's standard paths at places for tests, and empties the data folder found
 * there.
 */
#include "test_data_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tamsel::test {

TestDataFolder::TestDataFolder() : previousHome_(qgetenv("HOME"))
{
    QStandardPaths::setTestModeEnabled(true);
    if (!home_.isValid())
        return;
    qputenv("HOME", QFile::encodeName(home_.path()));
    QDir folder(path());
    valid_ = (!folder.exists() || folder.removeRecursively()) && folder.mkpath(QStringLiteral("."));
}

TestDataFolder::~TestDataFolder()
{
    // Comes before HOME is put back, since path() is worked out anew at each call and may depend
    // on it.
    QDir(path()).removeRecursively();
    if (previousHome_.isNull())
        qunsetenv("HOME");
    else
        qputenv("HOME", previousHome_);
}

QString TestDataFolder::path() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString TestDataFolder::filePath(const QString& name) const
{
    return QDir(path()).filePath(name);
}

} // namespace tamsel::test
