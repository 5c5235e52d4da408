#include "platform/qt_shell.h"

#include "platform/web_address.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace tamsel::platform {

namespace {

// The one folder the program ever shows is its own: a folder named by a
// settings file or a label could be anything on the machine.
bool IsProgramFolder(const QFileInfo& local)
{
    const QString own = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    return local.isAbsolute() && local.isDir() && !own.isEmpty() && local.canonicalFilePath() == own;
}

} // namespace

QUrl OpenableUrl(const QString& target)
{
    const QString trimmed = target.trimmed();
    const QFileInfo local(trimmed);
    if (IsProgramFolder(local))
        return QUrl::fromLocalFile(local.absoluteFilePath());
    const QUrl url(trimmed, QUrl::TolerantMode);
    return IsWebAddress(url) ? url : QUrl();
}

void QtShell::Open(QWidget*, const QString& target)
{
    const QUrl url = OpenableUrl(target);
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

} // namespace tamsel::platform
