#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tamsel::ui {

// The program's 8-bit texts (dictionary, name lists, files it writes) are
// Windows-1252; these convert them for and from the widgets.
QString FromWindows1252(std::string_view text);
std::string ToWindows1252(const QString& text);
bool FitsWindows1252(const QString& text);

// A name as read from a name list: UTF-8 when its bytes are UTF-8 beyond
// ASCII, otherwise Windows-1252 (core/name_list_encoding.h).
QString FromNameListText(std::string_view text);

} // namespace tamsel::ui
