#pragma once

#include <string>
#include <string_view>

namespace tamsel {

// The text of a list of names someone hands over, whatever wrote it, as
// UTF-8: bytes that begin with the byte-order mark FF FE or FE FF are UTF-16
// little- or big-endian after it (an odd last byte is ignored, an unpaired
// surrogate becomes U+FFFD); any other bytes are kept, each name to be read
// by NameTextToUtf8.
std::string ShortlistTextToUtf8(std::string_view bytes);

// A name of a list as UTF-8, by the rule of name lists: bytes that are
// valid UTF-8 stay as they are, any others are Windows-1252.
std::string NameTextToUtf8(std::string_view text);

} // namespace tamsel
