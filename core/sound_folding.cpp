#include "core/sound_folding.h"

#include <array>

namespace tamsel {
namespace {

// What each byte of 0x80-0xFF folds to; an empty entry is ignored.
// clang-format off
constexpr std::array<std::string_view, 128> kUpperHalf = {
    // 0x80-0x8F: only Š, Œ, Ž (and the hooked f) are letters
    "", "", "", "F", "", "", "", "", "", "", "S", "", "OE", "", "Z", "",
    // 0x90-0x9F: š, œ, ž, Ÿ
    "", "", "", "", "", "", "", "", "", "", "S", "", "OE", "", "Z", "Y",
    // 0xA0-0xBF: signs, no letters
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    // 0xC0-0xDF: capitals (× at 0xD7 is no letter)
    "A", "A", "A", "A", "A", "A", "AE", "S", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "TH", "SS",
    // 0xE0-0xFF: small letters (÷ at 0xF7 is no letter)
    "A", "A", "A", "A", "A", "A", "AE", "S", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "TH", "Y",
};
// clang-format on

void AppendWordGap(std::string& folded)
{
    if (!folded.empty() && folded.back() != ' ')
        folded += ' ';
}

} // namespace

std::string FoldForSound(std::string_view windows1252Text)
{
    std::string folded;
    folded.reserve(windows1252Text.size());
    for (char c : windows1252Text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 'a' && byte <= 'z')
            folded += static_cast<char>(byte - 'a' + 'A');
        else if (byte >= 'A' && byte <= 'Z')
            folded += c;
        else if (byte >= 0x80)
            folded += kUpperHalf[byte - 0x80];
        else if (c == ' ' || c == '-')
            AppendWordGap(folded);
    }
    if (!folded.empty() && folded.back() == ' ')
        folded.pop_back();
    return folded;
}

} // namespace tamsel
