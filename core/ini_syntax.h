#pragma once

#include <string_view>

namespace tamsel {

// Whether INI text can be taken as it stands: every line is blank, a comment
// (";" or "#"), a section header "[name]", a "key=value" line with a key, or
// the continuation of a line that ends in a backslash; no control byte but
// tab, CR and LF. A settings store rewrites a file whole, dropping what it
// could not read, so a file that fails here must be left as it is.
bool IsWellFormedIni(std::string_view text);

} // namespace tamsel
