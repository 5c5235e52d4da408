#include "platform/qt_shell.h"

#include "platform/web_address.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace tamsel::platform {

QUrl OpenableUrl(const QString& target)
{
    const QString trimmed = target.trimmed();
    const QFileInfo local(trimmed);
    if (local.isAbsolute() && local.isDir())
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
