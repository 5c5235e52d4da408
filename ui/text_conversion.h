#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tamsel::ui {

// The core takes and gives paths and texts (its messages, the favourites) as
// UTF-8, and widens them itself on Windows. These are the one crossing
// between them and QString: never the local 8-bit encoding, which on
// Windows is the ANSI code page and cannot hold every path.
std::string ToUtf8(const QString& text);
QString FromUtf8(std::string_view text);

// The program's 8-bit texts (dictionary, name lists, files it writes) are
// Windows-1252; these convert them for and from the widgets.
QString FromWindows1252(std::string_view text);
std::string ToWindows1252(const QString& text);
bool FitsWindows1252(const QString& text);

// A name as read from a name list: UTF-8 when its bytes are UTF-8 beyond
// ASCII, otherwise Windows-1252 (core/name_list_encoding.h).
QString FromNameListText(std::string_view text);

} // namespace tamsel::ui
