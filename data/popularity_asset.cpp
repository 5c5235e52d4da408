/*
 * Parses the two tab-separated assets into checked tables, so that code using them can index by
 * year without testing ranges again. The year totals must be read first, because every popularity
 * row is checked against their span of years and their births. Each reader hands ReadAssetLines a
 * callback that takes the split fields of one row, checks them and appends to the result. A broken
 * rule throws and nothing is repaired or skipped, so a caller gets either a whole table or an
 * exception.
 */
#include "data/popularity_asset.h"

#include "core/text_rules.h"
#include "data/asset_file.h"

#include <charconv>
#include <istream>
#include <string_view>

namespace tamsel::assets {
namespace {

constexpr std::string_view kPopularityHeader = "name\tsex\tfirst_year\tbirths\ttop1000";
constexpr std::string_view kBirthsHeader = "year\tsex\tbirths\tnames";

// The end pointer must reach the end of the text, so "12x" fails although from_chars reads 12 from
// it. A leading blank or plus sign fails too, and a value too big for long comes back as an error
// code. Both bounds are inclusive.
long Number(std::string_view text, long low, long high, std::string_view what)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw AssetError(std::string(what) + " \"" + std::string(text) + "\" is not a number from " +
                         std::to_string(low) + " to " + std::to_string(high));
    return value;
}

char SexOf(std::string_view text)
{
    if (text != "F" && text != "M")
        throw AssetError("sex \"" + std::string(text) + "\" is neither F nor M");
    return text[0];
}

// Gives the column in the [F, M] pairs of YearTotals; ReadYearTotals also relies on it matching
// the row order within a year.
std::size_t SexIndex(char sex)
{
    return sex == 'M' ? 1 : 0;
}

std::string SexRowName(std::size_t sex)
{
    return sex == 0 ? "girls' (F) row" : "boys' (M) row";
}

// No name can have more births in a year than all children of its sex.
void CheckWithinTotals(const PopularityRecord& record, const YearTotals& totals)
{
    // Cannot be negative or run past the totals, because ParseRecord has already checked both ends
    // of the record's years. With totals from 1900 and a record from 1950, births[0] is compared
    // with totals row 50.
    const auto first = static_cast<std::size_t>(record.firstYear - totals.firstYear);
    for (std::size_t i = 0; i < record.births.size(); ++i) {
        const long all = totals.births[first + i][SexIndex(record.sex)];
        if (record.births[i] > all)
            throw AssetError("births of " + std::to_string(record.firstYear + static_cast<int>(i)) + " (" +
                             std::to_string(record.births[i]) + ") exceed all births of that sex (" +
                             std::to_string(all) + ")");
    }
}

// An empty field means the name was never ranked. Years must rise strictly, which also rules out a
// year given twice, and must lie within the bounds passed in.
std::vector<std::pair<int, long>> ParseRanks(std::string_view text, int firstYear, int lastYear)
{
    std::vector<std::pair<int, long>> ranks;
    if (text.empty())
        return ranks;
    for (const std::string& pair : Split(text, ';')) {
        const std::vector<std::string> parts = Split(pair, ':');
        if (parts.size() != 2)
            throw AssetError("top1000 pair \"" + pair + "\" is not year:rank");
        const int year = static_cast<int>(Number(parts[0], firstYear, lastYear, "ranked year"));
        if (!ranks.empty() && year <= ranks.back().first)
            throw AssetError("ranked years must rise");
        ranks.emplace_back(year, Number(parts[1], 1, 100'000, "rank"));
    }
    return ranks;
}

PopularityRecord ParseRecord(const std::vector<std::string>& fields, const YearTotals& totals)
{
    if (fields.size() != 5)
        throw AssetError("expected 5 tab-separated fields, found " + std::to_string(fields.size()));
    const int lastYear = LastYear(totals);
    PopularityRecord record{fields[0],
                            SexOf(fields[1]),
                            static_cast<int>(Number(fields[2], totals.firstYear, lastYear, "first year")),
                            {},
                            {}};
    if (record.name.empty() || record.name.size() > 255 || record.name != TrimBlankAndControl(record.name))
        throw AssetError("name \"" + record.name + "\" is empty, too long or has blanks at its ends");
    for (const std::string& births : Split(fields[3], ','))
        record.births.push_back(Number(births, 0, 100'000'000, "births"));
    // Must come before CheckWithinTotals, which indexes the totals by these years. Three births
    // from 1950 end in 1952, hence the minus one.
    if (record.firstYear + static_cast<int>(record.births.size()) - 1 > lastYear)
        throw AssetError("births run past " + std::to_string(lastYear));
    const int recordLastYear = record.firstYear + static_cast<int>(record.births.size()) - 1;
    record.ranks = ParseRanks(fields[4], record.firstYear, recordLastYear);
    CheckWithinTotals(record, totals);
    return record;
}

} // namespace

// Inclusive; with no years it would fall one short of firstYear, so ReadYearTotals rejects an
// empty table before calling it.
int LastYear(const YearTotals& totals)
{
    return totals.firstYear + static_cast<int>(totals.births.size()) - 1;
}

YearTotals ReadYearTotals(std::istream& in, const std::string& source)
{
    YearTotals totals;
    std::size_t rows = 0;
    ReadAssetLines(in, source, kBirthsHeader, [&](const std::vector<std::string>& fields) {
        if (fields.size() != 4)
            throw AssetError("expected 4 tab-separated fields, found " + std::to_string(fields.size()));
        const int year = static_cast<int>(Number(fields[0], 1800, 2200, "year"));
        const std::size_t sex = SexIndex(SexOf(fields[1]));
        if (rows == 0)
            totals.firstYear = year;
        // Two rows make a year: with a first year of 1900, row 5 (counted from 0) must be 1900 + 5
        // / 2 = 1902 and, as 5 % 2 is 1, the boys' row.
        const int expectedYear = totals.firstYear + static_cast<int>(rows / 2);
        if (year != expectedYear || sex != rows % 2)
            throw AssetError("expected the " + SexRowName(rows % 2) + " of " + std::to_string(expectedYear) +
                             ": each year follows the one before, girls (F) first, then boys (M)");
        // The girls' row opens the year and the boys' row fills the same entry, so back() relies
        // on the order check above.
        if (sex == 0) {
            totals.births.push_back({});
            totals.names.push_back({});
        }
        totals.births.back()[sex] = Number(fields[2], 1, 100'000'000, "births");
        totals.names.back()[sex] = Number(fields[3], 1, 10'000'000, "number of names");
        ++rows;
    });
    // At most 255 years keeps every offset from the first year within 0 to 254, which fits the
    // one-byte ranked years the generator writes.
    if (totals.births.empty() || totals.births.size() > 255)
        throw std::runtime_error(source + ": expected 1 to 255 years");
    // An odd count means the last year has only its girls' row, and its boys' figures would still
    // be zero.
    if (rows % 2 != 0)
        throw std::runtime_error(source + ": the " + SexRowName(1) + " of " + std::to_string(LastYear(totals)) +
                                 " is missing; every year needs both");
    return totals;
}

std::vector<PopularityRecord> ReadPopularityRecords(std::istream& in, const std::string& source,
                                                    const YearTotals& totals)
{
    std::vector<PopularityRecord> records;
    ReadAssetLines(in, source, kPopularityHeader, [&](const std::vector<std::string>& fields) {
        PopularityRecord record = ParseRecord(fields, totals);
        if (!records.empty()) {
            // Comparing with the previous row alone is enough to keep the whole list sorted and
            // free of duplicates. For equal names 'F' sorts before 'M', so F then M passes, while
            // M then F or the same sex twice fails.
            const int order = CompareNoCase(records.back().name, record.name);
            if (order > 0 || (order == 0 && records.back().sex >= record.sex))
                throw AssetError("rows must be sorted by name, letter case aside, then sex, once each");
        }
        records.push_back(std::move(record));
    });
    return records;
}

} // namespace tamsel::assets
