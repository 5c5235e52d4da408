#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tamsel::test {

// The per-user data folder of a window test (QStandardPaths'
// GenericDataLocation, where the favourites file lies), never the user's
// own: Qt's test mode moves every per-user place aside, on every system.
// Where the home folder follows $HOME, that is a temporary folder too, so
// that test programs run at once never share a data folder. The folder is
// there and empty while the fixture lives, and removed with it.
class TestDataFolder {
public:
    TestDataFolder();
    ~TestDataFolder();
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    bool isValid() const { return valid_; }
    QString path() const;
    QString filePath(const QString& name) const;

private:
    QTemporaryDir home_;
    QByteArray previousHome_;
    bool valid_ = false;
};

} // namespace tamsel::test
