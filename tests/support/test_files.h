#pragma once

#include <QByteArray>
#include <QString>

namespace tamsel::test {

// Writes `bytes` to `path` whole, as a new file or over an old one; false
// when the file cannot be opened or written. Folders are not made: a test
// that writes into a missing folder sees it fail.
bool WriteBytes(const QString& path, const QByteArray& bytes);

// The bytes of `path`, or "(unreadable)" when it cannot be read.
QByteArray ReadBytes(const QString& path);

} // namespace tamsel::test
