#pragma once

// U.S. births per year of the dictionary's names, as constants generated at
// build time from the popularity assets (see data/generate_popularity_data.cpp).
// Nothing here is decoded until a name is looked up.
//
// kPopularityRecords holds one record per name and sex, sorted by the lowered
// name, then "F" before "M":
//   name length (1 byte), the name's bytes, sex ('F' or 'M'),
//   first year minus kPopularityFirstYear (1 byte), number of years (1 byte),
//   number of ranked years (varint),
//   the births of each year as the zigzag varint of its change from the year
//   before (the year before the first counts as 0),
//   each ranked year as the varint of its distance from the ranked year
//   before (from the first year for the first one), then the zigzag varint of
//   the rank's change from the rank before (from 0).
// Varints are little-endian groups of 7 bits, the high bit set on all but the
// last byte.

#include <cstddef>
#include <cstdint>

namespace tamsel::data {

extern const int kPopularityFirstYear;
extern const int kPopularityLastYear;

extern const unsigned char kPopularityRecords[];
extern const std::size_t kPopularityRecordCount;
extern const std::uint32_t kPopularityRecordAt[]; // where each record starts

// Per year from kPopularityFirstYear on: all recorded births and the number
// of distinct names, girls at [year][0], boys at [year][1].
extern const std::uint32_t kYearBirths[][2];
extern const std::uint32_t kYearNameCount[][2];

} // namespace tamsel::data
