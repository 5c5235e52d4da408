#pragma once

// U.S. births per year of the dictionary's names, as constants generated at
// build time from the popularity assets (see data/generate_popularity_data.cpp).
// They are laid out to be read in place: nothing is decoded or copied, so
// asking for one name, sex and year costs an array read.
//
// There is one record per name and sex, numbered in the order of the lowered
// name, then girls before boys.

#include <cstddef>
#include <cstdint>

namespace tamsel::data {

extern const int kPopularityFirstYear;
extern const int kPopularityLastYear;

extern const std::size_t kPopularityRecordCount;

// Record n's name is kPopularityNames from kPopularityNameAt[n] up to
// kPopularityNameAt[n + 1].
extern const char kPopularityNames[];
extern const std::uint32_t kPopularityNameAt[];

inline constexpr std::uint8_t kBoyRecord = 1;
inline constexpr std::uint8_t kWideBirthsRecord = 2; // births take two bytes a year

// A record's years run without a gap (a year without records counts 0) from
// its first; its ranked years are those in a year's top 1,000.
struct PopularityRecordShape {
    std::uint32_t birthsAt; // its first year's place in kPopularityBirths
    std::uint32_t ranksAt;  // its first ranked year's place in kPopularityRankYear
    std::uint8_t firstYear; // counted from kPopularityFirstYear
    std::uint8_t years;
    std::uint8_t rankedYears;
    std::uint8_t flags;
};
extern const PopularityRecordShape kPopularityRecordShapes[];

// A record's births of each of its years: one byte a year, or two (low byte
// first) for a kWideBirthsRecord. Two-byte births of kLargeBirthsMark stand
// for more, found in kPopularityLargeBirths.
inline constexpr unsigned kLargeBirthsMark = 0xFFFF;
extern const unsigned char kPopularityBirths[];

struct PopularityLargeBirths {
    std::uint32_t record;
    std::uint32_t yearIndex; // counted from kPopularityFirstYear
    std::uint32_t births;
};
extern const PopularityLargeBirths kPopularityLargeBirths[]; // by record, then year
extern const std::size_t kPopularityLargeBirthsCount;

// Each record's ranked years (counted from kPopularityFirstYear, rising) and
// their ranks at the same places.
extern const std::uint8_t kPopularityRankYear[];
extern const std::uint16_t kPopularityRank[];

// Per year from kPopularityFirstYear on: all recorded births and the number
// of distinct names, girls at [year][0], boys at [year][1].
extern const std::uint32_t kYearBirths[][2];
extern const std::uint32_t kYearNameCount[][2];

} // namespace tamsel::data
