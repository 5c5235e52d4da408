/*
 * Writes or reads a whole file in one call, without translating line ends, and closes it on
 * return.
 */
#include "test_files.h"

#include <QFile>

namespace tamsel::test {

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace tamsel::test
