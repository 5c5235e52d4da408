#pragma once

// How well Sounds Like finds the spellings of one name, measured over the
// families of tests/core/data/sound_families.txt: the core tests check the
// figures and the benchmark prints them.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tamsel::test {

using SoundFamily = std::vector<std::string>;

// The families file the figures are measured over: the one in the source
// tree, or the one TAMSEL_SOUND_FAMILIES names, so that families kept out of
// the tree can be measured the same way.
std::string SoundFamiliesPath();

// One family a line, its spellings blank-separated; "#" lines and blank
// lines are skipped. Throws std::runtime_error when the file cannot be read.
std::vector<SoundFamily> ReadSoundFamilies(const std::string& path);

// Only the first results of a search count as found.
inline constexpr std::size_t kRecallWindow = 30;
// The list length is measured for names of this many letters.
inline constexpr std::size_t kListLengthLetters = 5;

struct SoundFamilyFigures {
    std::size_t Families = 0;
    std::size_t PairsSought = 0;     // each spelling searched, each other spelling of its family sought
    std::size_t PairsFound = 0;      // ... and found among the first kRecallWindow results
    std::vector<std::string> Misses; // "searched -> not found"
    std::size_t FiveLetterSearches = 0;
    std::size_t FiveLetterResults = 0; // summed over those searches
    std::size_t LongestFiveLetterList = 0;
    std::string LongestFiveLetterName;
    // Per spelling searched, where the first other spelling of its family
    // stands among the results of other spellings (1 the first of them: the
    // homonyms of the spelling searched, which always stand first, are not
    // counted); kNotFound when it is not in the list.
    std::vector<std::size_t> FirstOtherPositions;
    static constexpr std::size_t kNotFound = SIZE_MAX;

    double Recall() const { return PairsSought == 0 ? 0.0 : double(PairsFound) / double(PairsSought); }
    double MeanFiveLetterList() const
    {
        return FiveLetterSearches == 0 ? 0.0 : double(FiveLetterResults) / double(FiveLetterSearches);
    }
    // The median of FirstOtherPositions (the lower one of an even count).
    std::size_t MedianFirstOtherPosition() const;
};

// Searches every spelling with the default options.
SoundFamilyFigures MeasureSoundFamilies(const std::vector<SoundFamily>& families);

void PrintSoundFamilyFigures(std::ostream& out, const SoundFamilyFigures& figures);

} // namespace tamsel::test
