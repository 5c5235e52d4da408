/*
 * Folds a text to capitals, drops each D or T between N and S, and makes Double Metaphone keys of
 * what remains.
 */
#include "core/sound_keys.h"

#include "core/sound_folding.h"

#include <string>

namespace tamsel {
namespace {

bool IsUnheardStop(const std::string& letters, std::size_t i)
{
    // The blank between words counts as a neighbour, so PRINTS loses its T but GRANT SMITH keeps
    // it.
    return (letters[i] == 'D' || letters[i] == 'T') && i > 0 && letters[i - 1] == 'N' && i + 1 < letters.size() &&
           letters[i + 1] == 'S';
}

} // namespace

std::string HeardLetters(std::string_view windows1252Text)
{
    const std::string folded = FoldForSound(windows1252Text);
    std::string heard;
    heard.reserve(folded.size());
    for (std::size_t i = 0; i < folded.size(); ++i) {
        if (!IsUnheardStop(folded, i))
            heard += folded[i];
    }
    return heard;
}

MetaphoneKeys SoundKeysOf(std::string_view windows1252Text)
{
    return DoubleMetaphone(HeardLetters(windows1252Text), kSoundKeyLength);
}

} // namespace tamsel
