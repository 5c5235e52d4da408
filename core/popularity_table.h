#pragma once

// How many babies born in the United States got a name each year, boys and
// girls apart, from the Social Security Administration's records built into
// the program. A year "without records" (fewer than 5 births of that name and
// sex) counts 0 births. Nothing is decoded before the first lookup.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

enum class Sex { Girl, Boy };

int PopularityFirstYear() noexcept; // 1880
int PopularityLastYear() noexcept;  // 2024

// All births the records count for a year and sex (every name), 0 outside
// the years of the data.
long RecordedBirths(int year, Sex sex) noexcept;

// A name's key in the records: an entry's name without its homonym number
// (" [n]", or one of its misplaced-bracket forms such as " []1") and without
// blanks at its ends ("Anna [2]", "Daisy []1" and "Ridgley " give "Anna",
// "Daisy" and "Ridgley").
std::string_view PopularityKeyOf(std::string_view entryName) noexcept;

// One name's births per year for one sex, with the figures drawn from them.
class NamePopularity {
public:
    std::string_view Name() const noexcept { return name_; } // as the records spell it
    Sex WhichSex() const noexcept { return sex_; }

    long Births(int year) const noexcept; // 0 outside the years with records
    int Rank(int year) const noexcept;    // 0 when not among the top 1,000
    double SharePerMillion(int year) const noexcept;

    int FirstYear() const noexcept { return firstYear_; } // first year with records
    int LastYear() const noexcept { return lastYear_; }   // last year with records
    int PeakYear() const noexcept { return peakYear_; }   // most births; the earliest of equals
    long PeakBirths() const noexcept { return Births(peakYear_); }
    int BestRank() const noexcept { return bestRank_; }         // 0 when never in the top 1,000
    int BestRankYear() const noexcept { return bestRankYear_; } // the earliest year of the best rank
    long TotalBirths() const noexcept { return totalBirths_; }

private:
    friend class PopularityDecoder;
    std::string_view name_;
    Sex sex_ = Sex::Girl;
    int firstYear_ = 0, lastYear_ = 0, peakYear_ = 0, bestRank_ = 0, bestRankYear_ = 0;
    long totalBirths_ = 0;
    std::vector<long> births_; // from PopularityFirstYear() to PopularityLastYear()
    std::vector<int> ranks_;   // the same years, 0 where not ranked
};

// The records of a name (letter case aside; give it PopularityKeyOf an entry's
// name) for one sex, or nothing when that name and sex have none.
std::optional<NamePopularity> FindPopularity(std::string_view name, Sex sex);

// Both sexes' records of a name, girls first; empty when it has none.
std::vector<NamePopularity> FindPopularity(std::string_view name);

// The names ranked in a year for a sex, in rank order, at most `count`.
// Only the dictionary's names are in the records, so ranks held by other
// names are gaps.
struct RankedName {
    std::string_view name;
    int rank;
    long births;
};
std::vector<RankedName> TopNames(int year, Sex sex, std::size_t count);

} // namespace tamsel
