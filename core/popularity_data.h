#pragma once

// U.S. births per year of the dictionary's names, as constants generated at
// build time from the popularity assets (see data/generate_popularity_data.cpp).
// They are laid out to be read in place: nothing is decoded or copied, so
// asking for one name, sex and year costs an array read.
//
// There is one record per name and sex, numbered in the order of the lowered
// name, then girls before boys; a record's number fits 16 bits.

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
inline constexpr std::uint8_t kEverRankedRecord = 2; // in a year's top 1,000 at least once
inline constexpr std::uint8_t kWideBirthsRecord = 4; // births take two bytes a year
extern const std::uint8_t kPopularityRecordFlags[];
// A record's years run without a gap (a year without records counts 0) from
// its first, counted from kPopularityFirstYear.
extern const std::uint8_t kPopularityRecordFirstYear[];
extern const std::uint8_t kPopularityRecordYears[];

// A record's births of each of its years from kPopularityBirthsAt[n] on: one
// byte a year, or two (low byte first) for a kWideBirthsRecord. Two-byte
// births of kLargeBirthsMark stand for more, found in kPopularityLargeBirths.
inline constexpr unsigned kLargeBirthsMark = 0xFFFF;
extern const unsigned char kPopularityBirths[];
extern const std::uint32_t kPopularityBirthsAt[];

struct PopularityLargeBirths {
    std::uint32_t record;
    std::uint32_t yearIndex; // counted from kPopularityFirstYear
    std::uint32_t births;
};
extern const PopularityLargeBirths kPopularityLargeBirths[]; // by record, then year
extern const std::size_t kPopularityLargeBirthsCount;

// The ranked records of each year, girls then boys, each by record number:
// those of year index y and sex s (0 girls, 1 boys) are at
// kPopularityRankedAt[2y + s] up to kPopularityRankedAt[2y + s + 1].
extern const std::uint32_t kPopularityRankedAt[];
extern const std::uint16_t kPopularityRankedRecord[];
extern const std::uint16_t kPopularityRankedRank[];

// Per year from kPopularityFirstYear on: all recorded births and the number
// of distinct names, girls at [year][0], boys at [year][1].
extern const std::uint32_t kYearBirths[][2];
extern const std::uint32_t kYearNameCount[][2];

} // namespace tamsel::data
