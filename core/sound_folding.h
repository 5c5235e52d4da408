#pragma once

#include <string>
#include <string_view>

namespace tamsel {

// The letters a text is heard by, as the phonetic key reads them: A-Z in
// capitals (letter case aside); the letters of Windows-1252 folded to the
// ones they are written with ("é" E, "Ø" O, "ß" SS, "Æ" AE, "Þ" TH, "Œ" OE)
// except "Ç", which folds to the S it sounds like; a blank or a hyphen
// parts two words, given as one blank; every other character (digits,
// brackets, punctuation, control characters) is ignored. No blank stands
// at either end.
std::string FoldForSound(std::string_view windows1252Text);

} // namespace tamsel
