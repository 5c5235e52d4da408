#include "core/sound_skeleton.h"

#include "core/sound_keys.h"

#include <algorithm>

namespace tamsel {
namespace {

constexpr bool IsVowel(char c)
{
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// The letters of one word of FoldForSound, read left to right.
class SkeletonReader {
public:
    SkeletonReader(std::string_view word, SkeletonReading reading, std::string& skeleton)
        : word_(word), alternate_(reading == SkeletonReading::Alternate), skeleton_(skeleton)
    {
    }

    void Read()
    {
        ReadWordStart();
        while (at_ < word_.size())
            ReadSound();
    }

private:
    char At(std::size_t i) const { return i < word_.size() ? word_[i] : '\0'; }
    bool Follows(std::string_view letters) const { return word_.substr(at_, letters.size()) == letters; }

    void Emit(char sound, std::size_t letters)
    {
        if (sound != last_)
            skeleton_ += sound;
        last_ = sound;
        at_ += letters;
    }

    void Skip(std::size_t letters)
    {
        at_ += letters;
        last_ = '\0';
    }

    // A vowel that begins a word is heard, after an H that is not; a J or
    // Y before the first vowel is one sound; the Irish S before E or I is
    // "sh", and the Irish C before I is hard (Ciara, Ciaran).
    void ReadWordStart()
    {
        if (At(0) == 'H' && IsVowel(At(1)))
            Skip(1);
        else if (alternate_)
            SkipBreathedStart();
        const char first = At(at_);
        const char second = At(at_ + 1);
        const bool vowelAfter = IsVowel(second);
        if (IsVowel(first) || (first == 'Y' && !vowelAfter))
            Emit('A', 1);
        else if ((first == 'X' && vowelAfter) || (first == 'K' && second == 'S'))
            Emit('S', first == 'X' ? 1 : 2); // Xenia, Ksenia, Zenia
        else if ((first == 'Y' || first == 'J') && vowelAfter)
            Emit('J', 1);
        else if (first == 'S' && (second == 'E' || second == 'I') && IsVowel(At(at_ + 2)))
            Emit('X', 1);
        else if (first == 'C' && second == 'I' && IsVowel(At(at_ + 2)))
            Emit('K', 1);
        else if (first == 'C' && second == 'H' && At(at_ + 2) == 'I' && IsVowel(At(at_ + 3)))
            Emit('K', 2); // the Italian CHI (Chiara Kiara)
        else if (first == 'W' && second == 'L')
            Emit('F', 1);
        else if ((first == 'W' && second == 'R') || ((first == 'G' || first == 'K') && second == 'N'))
            Skip(1); // the silent W of Wren, G of Gnaeus, K of Knut
    }

    // In the alternate reading a word may begin with a breath the skeleton
    // does not write, as H: the CH and KH of Hebrew, Greek and Slavic
    // spellings (Chaim Haim, Christos Hristos), and the Spanish J, X and G
    // before E or I (Javier Xavier, Jimena Ximena Gimena).
    void SkipBreathedStart()
    {
        const char first = At(0);
        const char second = At(1);
        if ((first == 'C' || first == 'K') && second == 'H')
            Skip(2);
        else if ((first == 'J' || first == 'X') && IsVowel(second))
            Skip(1);
        else if (first == 'G' && (second == 'E' || second == 'I'))
            Skip(1);
    }

    // The sounds the alternate reading hears otherwise, inside a word: the
    // breathed CH and KH (Mikhail Mihail), J, and G before E or I (the Greek
    // Panagiotis Panayiotis, the Spanish Alejandro); the Arabic TH, which
    // Turkish and Persian say as S (Othman Osman). True when it read the
    // letters at the reader.
    bool ReadAlternateSound(char c, char next)
    {
        if ((c == 'C' || c == 'K') && next == 'H') {
            Skip(2);
            return true;
        }
        if (c == 'J' || (c == 'G' && (next == 'E' || next == 'I'))) {
            Skip(1);
            return true;
        }
        if (c == 'T' && next == 'H') {
            Emit('S', 2);
            return true;
        }
        if (c == 'C' && (next == 'E' || next == 'I') && at_ > 0) {
            Emit('X', 1); // the Italian C (Francesca Francheska)
            return true;
        }
        if (IsUnsaidR() || IsUnsaidD()) {
            Skip(1);
            return true;
        }
        return false;
    }

    // English as most of England says it leaves an R after a vowel unsaid
    // before a consonant (Deirdre Deidre, Marsha Masha).
    bool IsUnsaidR() const
    {
        const char next = At(at_ + 1);
        return At(at_) == 'R' && at_ > 0 && IsVowel(At(at_ - 1)) && next != '\0' && !IsVowel(next) && next != 'Y' &&
               next != 'R' && next != 'H';
    }

    // A D after N is mostly not said before a consonant or at a word's end
    // (Hendrik Henrik, Edmond Edmon).
    bool IsUnsaidD() const
    {
        const char next = At(at_ + 1);
        return At(at_) == 'D' && at_ > 0 && At(at_ - 1) == 'N' && !IsVowel(next) && next != 'Y';
    }

    // An S or C before I and another vowel, inside a word, is "sh"
    // (Alicia Alisha, Kasia Kasha).
    bool BeforeGlidingI() const { return At(at_ + 1) == 'I' && IsVowel(At(at_ + 2)) && at_ > 0; }

    // The Irish S after a vowel and I, before a consonant, is "sh"
    // (Aisling Ashling).
    bool IsSlenderS() const
    {
        return at_ >= 2 && At(at_ - 1) == 'I' && IsVowel(At(at_ - 2)) && At(at_ + 1) != '\0' && !IsVowel(At(at_ + 1)) &&
               At(at_ + 1) != 'Y' && At(at_ + 1) != 'H';
    }

    // The G of a closing -ING is mostly not said (Aisling Aislinn).
    bool IsDroppedG() const { return at_ >= 2 && At(at_ - 1) == 'N' && At(at_ - 2) == 'I' && at_ + 1 == word_.size(); }

    // A J between a consonant or vowel and a vowel, inside a word, is the
    // Y of German, Nordic and Slavic spellings (Katja, Freja); after D or N
    // it is the English J (Benjamin).
    bool IsGlidingJ() const
    {
        const char before = At(at_ - 1);
        return at_ > 0 && IsVowel(At(at_ + 1)) && before != 'D' && before != 'N';
    }

    void ReadSound()
    {
        const char c = At(at_);
        const char next = At(at_ + 1);
        const bool softened = next == 'E' || next == 'I' || next == 'Y';
        if (alternate_ && ReadAlternateSound(c, next))
            return;
        switch (c) {
        case 'C':
            if (next == 'H')
                return Emit(At(at_ + 2) == 'R' || At(at_ + 2) == 'L' ? 'K' : 'X', 2);
            if (next == 'Z')
                return Emit('X', 2);
            if (BeforeGlidingI())
                return Emit('X', 1);
            return Emit(softened ? 'S' : 'K', 1);
        case 'G':
            if (IsDroppedG())
                return Skip(1);
            if (next == 'H')
                return Skip(2); // Leigh, Eoghan
            return Emit(softened ? 'J' : 'G', 1);
        case 'S':
            if (IsSlenderS())
                return Emit('X', 1);
            if (next == 'C' && At(at_ + 2) == 'H')
                return Emit('X', 3);
            if (next == 'H' || next == 'Z')
                return Emit('X', 2);
            return Emit(BeforeGlidingI() ? 'X' : 'S', 1);
        case 'T':
            if (next == 'Z' || next == 'S')
                return Emit('S', 2);
            return Emit('T', next == 'H' ? 2 : 1);
        case 'D':
            return next == 'H' ? Skip(2) : Emit('D', 1);
        case 'P':
            return next == 'H' ? Emit('F', 2) : Emit('P', 1);
        case 'B':
            return Emit('F', next == 'H' ? 2 : 1);
        case 'M':
            return next == 'H' ? Emit('F', 2) : Emit('M', 1);
        case 'J':
            return IsGlidingJ() ? Skip(1) : Emit('J', 1);
        case 'K':
        case 'Q':
            return Emit('K', 1);
        case 'V':
        case 'F':
            return Emit('F', 1);
        case 'Z':
            return Emit('S', 1);
        case 'X':
            Emit('K', 1);
            return Emit('S', 0);
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U':
        case 'Y':
        case 'H':
        case 'W':
            return Skip(1);
        default:
            return Emit(c, 1);
        }
    }

    std::string_view word_;
    bool alternate_;
    std::string& skeleton_;
    std::size_t at_ = 0;
    char last_ = '\0';
};

constexpr std::size_t kLeastAlternateSounds = 2;

} // namespace

std::string SoundSkeletonOf(std::string_view windows1252Text, SkeletonReading reading)
{
    const std::string heard = HeardLetters(windows1252Text);
    std::string skeleton;
    for (std::size_t start = 0; start < heard.size();) {
        const std::size_t end = std::min(heard.find(' ', start), heard.size());
        SkeletonReader(std::string_view(heard).substr(start, end - start), reading, skeleton).Read();
        start = end + 1;
    }
    // A reading that leaves a single sound would hear the name like every
    // name of that sound (Wojciech as "sh"): the name keeps its primary.
    if (reading == SkeletonReading::Alternate && skeleton.size() < kLeastAlternateSounds)
        return SoundSkeletonOf(windows1252Text);
    if (skeleton.size() > kSoundSkeletonLength)
        skeleton.resize(kSoundSkeletonLength);
    return skeleton;
}

} // namespace tamsel
