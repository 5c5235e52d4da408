#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

// The popularity assets read and checked: births.tsv, all recorded births
// per year and sex, and popularity.tsv, the births per year of each name and
// sex with its ranks.
namespace tamsel::assets {

struct PopularityRecord {
    std::string name;
    char sex = 'F';
    int firstYear = 0;
    std::vector<long> births;
    std::vector<std::pair<int, long>> ranks; // year, rank
};

struct YearTotals {
    int firstYear = 0;
    std::vector<std::array<long, 2>> births, names; // [year][F, M]
};

int LastYear(const YearTotals& totals);

// `source` names the asset in messages. A fault throws std::runtime_error
// naming the asset and the line.
YearTotals ReadYearTotals(std::istream& in, const std::string& source);
std::vector<PopularityRecord> ReadPopularityRecords(std::istream& in, const std::string& source,
                                                    const YearTotals& totals);

} // namespace tamsel::assets
