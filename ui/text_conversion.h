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

} // namespace tamsel::ui
