/*
 * Measures how well the Sounds Like search brings up the other spellings of a family. Each
 * spelling is searched for in turn, and its one result list feeds three figures: the list's
 * length, the place of the first other family member, and how many of the others appear near the
 * top. Families come from a text file, and the printed report sets the figures beside their
 * targets.
 */
#include "sound_family_figures.h"

#include "core/search.h"
#include "core/sound_folding.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace tamsel::test {
namespace {

// "Anna [2]" is a spelling "Anna".
std::string_view SpellingOf(std::string_view name)
{
    const std::size_t number = name.rfind(" [");
    return number == std::string_view::npos ? name : name.substr(0, number);
}

bool FoundAmongFirst(const std::vector<std::string_view>& results, std::string_view spelling)
{
    // A list shorter than the window is searched whole; without the minimum the range would run
    // past its end.
    const std::size_t window = std::min(results.size(), kRecallWindow);
    return std::any_of(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(window),
                       [&](std::string_view name) { return SpellingOf(name) == spelling; });
}

std::size_t FirstOtherPosition(const std::vector<std::string_view>& results, const SoundFamily& family,
                               const std::string& searched)
{
    std::size_t position = 0;
    for (std::string_view name : results) {
        const std::string_view spelling = SpellingOf(name);
        // The searched spelling takes up no position, nor do its numbered homonyms. For "Anna" in
        // the family Anna, Ana, the results "Anna", "Anna [2]", "Hanna", "Ana" give 2: "Hanna" is
        // 1 and "Ana" is 2.
        if (spelling == searched)
            continue;
        ++position;
        if (std::ranges::find(family, spelling) != family.end())
            return position;
    }
    return SoundFamilyFigures::kNotFound;
}

void MeasureListLength(SoundFamilyFigures& figures, const std::string& spelling, std::size_t resultCount)
{
    // The length of the folded form decides, not that of the spelling as written.
    if (FoldForSound(spelling).size() != kListLengthLetters)
        return;
    ++figures.FiveLetterSearches;
    figures.FiveLetterResults += resultCount;
    // On a tie the spelling measured first keeps its place as the longest.
    if (resultCount > figures.LongestFiveLetterList) {
        figures.LongestFiveLetterList = resultCount;
        figures.LongestFiveLetterName = spelling;
    }
}

} // namespace

std::size_t SoundFamilyFigures::MedianFirstOtherPosition() const
{
    if (FirstOtherPositions.empty())
        return kNotFound;
    std::vector<std::size_t> sorted = FirstOtherPositions;
    // For an even count this takes the lower of the two middle values: 4 positions give index 1, 5
    // give index 2. The median is thus one of the measured positions, never an average.
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>((sorted.size() - 1) / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

std::string SoundFamiliesPath()
{
    const char* chosen = std::getenv("TAMSEL_SOUND_FAMILIES");
    // A variable that is set but empty counts as unset, and the path built into the program is
    // used.
    return chosen && *chosen ? chosen : TAMSEL_SOUND_FAMILIES;
}

std::vector<SoundFamily> ReadSoundFamilies(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<SoundFamily> families;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream words(line);
        SoundFamily family;
        for (std::string word; words >> word;)
            family.push_back(word);
        // A line of nothing but blanks passes the test for empty lines above but yields no words,
        // so it is dropped here.
        if (!family.empty())
            families.push_back(std::move(family));
    }
    return families;
}

SoundFamilyFigures MeasureSoundFamilies(const std::vector<SoundFamily>& families)
{
    SoundFamilyFigures figures;
    figures.Families = families.size();
    for (const SoundFamily& family : families) {
        for (const std::string& searched : family) {
            const std::vector<std::string_view> results = Search(searched, SearchMethod::SoundsLike, SearchOptions{});
            MeasureListLength(figures, searched, results.size());
            // One position is stored for each search, kNotFound included, so searches without a
            // hit weigh in the median too.
            figures.FirstOtherPositions.push_back(FirstOtherPosition(results, family, searched));
            for (const std::string& sought : family) {
                if (sought == searched)
                    continue;
                // Pairs are counted in both directions: a family of 3 different spellings gives 3
                // searches and 6 pairs, and A may find B while B misses A.
                ++figures.PairsSought;
                if (FoundAmongFirst(results, sought))
                    ++figures.PairsFound;
                else
                    figures.Misses.push_back(searched + " -> " + sought);
            }
        }
    }
    return figures;
}

void PrintSoundFamilyFigures(std::ostream& out, const SoundFamilyFigures& figures)
{
    out << std::fixed << std::setprecision(1);
    out << "Sounds Like over " << figures.Families << " spelling families:\n"
        << "  recall: " << figures.PairsFound << " of " << figures.PairsSought << " other spellings among the first "
        << kRecallWindow << " results = " << 100.0 * figures.Recall() << " % (target at least 97 %)\n"
        << "  list length of the " << figures.FiveLetterSearches << " " << kListLengthLetters
        << "-letter spellings: mean " << figures.MeanFiveLetterList() << ", longest " << figures.LongestFiveLetterList
        << " (" << figures.LongestFiveLetterName << "; target at most 150)\n"
        << "  first other spelling of the family: median position " << figures.MedianFirstOtherPosition()
        << " (target at most 3)\n";
    if (!figures.Misses.empty()) {
        out << "  not found:";
        for (const std::string& miss : figures.Misses)
            out << ' ' << miss << ';';
        out << '\n';
    }
    out << std::defaultfloat;
}

} // namespace tamsel::test
