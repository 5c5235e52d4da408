#pragma once

#include "core/text_file.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tamsel {

// The value of `key` in `section` of INI text, with the blanks around it
// removed; `defaultValue` when the section or the key is missing. Section
// and key names match without regard to letter case; the first match wins;
// any other line is ignored. A UTF-8 byte-order mark at the start, as
// Windows editors write, is read past.
std::string ReadIniString(std::string_view iniText, std::string_view section, std::string_view key,
                          std::string_view defaultValue);

// Whether INI text can be taken as it stands: every line is blank, a comment
// (";" or "#"), a section header "[name]", a "key=value" line with a key, or
// the continuation of a line that ends in a backslash; no control byte but
// tab, CR and LF. A settings store rewrites a file whole, dropping what it
// could not read, so a file that fails here must be left as it is.
bool IsWellFormedIni(std::string_view text);

// Reads a settings file before a settings store opens it by name (a UTF-8
// byte-order mark at its start is dropped from the bytes given back): without
// waiting on a named pipe or a device, at most `limit` bytes, and only when
// IsWellFormedIni. A missing file (a dangling link is not missing) reads as
// empty; anything else that cannot be taken is an error naming the file:
// the reader's, or "Cannot read file "<path>". It is not a settings file."
FileContent ReadSettingsFile(const std::string& path, std::size_t limit);

} // namespace tamsel
