#pragma once

#include "platform/utf8_text.h"

#include <QString>

#include <string>
#include <string_view>

namespace tamsel::ui {

// Paths and the core's texts cross to and from QString as UTF-8 in one
// place, below the windows, which the platform services use too.
using platform::FromUtf8;
using platform::ToUtf8;

// The program's 8-bit texts (dictionary, name lists, files it writes) are
// Windows-1252; these convert them for and from the widgets.
QString FromWindows1252(std::string_view text);
std::string ToWindows1252(const QString& text);
bool FitsWindows1252(const QString& text);

// A name as read from a name list: UTF-8 when its bytes are UTF-8 beyond
// ASCII, otherwise Windows-1252 (core/name_list_encoding.h).
QString FromNameListText(std::string_view text);

} // namespace tamsel::ui
