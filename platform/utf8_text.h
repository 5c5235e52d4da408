#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tamsel::platform {

// The core takes and gives paths and texts (its messages, the favourites) as
// UTF-8, and widens them itself on Windows. These are the one crossing
// between them and QString, for this folder and the windows above it: never
// the local 8-bit encoding, which on Windows is the ANSI code page and
// cannot hold every path.
std::string ToUtf8(const QString& text);
QString FromUtf8(std::string_view text);

} // namespace tamsel::platform
