#pragma once

#include <string>
#include <string_view>

namespace tamsel {

// Name lists are Windows-1252, as the program has always read them, unless
// their bytes are valid UTF-8 holding at least one character beyond ASCII,
// as every Linux editor writes them: those are UTF-8. Pure ASCII reads the
// same either way. The rule is applied to each name, so that lists of both
// kinds can be drawn from together; the bytes themselves are kept, and a
// saved name is written back as it was read.
bool IsUtf8BeyondAscii(std::string_view text) noexcept;

// A name of a list, as UTF-16 by the rule above.
std::u16string NameListTextToUtf16(std::string_view text);

// A text read by the rule above, in the dictionary's Windows-1252: what a
// user typed on a command line, whatever the terminal's encoding. A
// character the code page does not hold becomes "?".
std::string NameListTextToWindows1252(std::string_view text);

// The same, in UTF-8: Windows-1252 bytes are converted, UTF-8 is kept.
std::string NameListTextToUtf8(std::string_view text);

} // namespace tamsel
