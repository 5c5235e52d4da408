/*
 * Answers questions about a popularity record straight from the generated constant tables. A name
 * is first turned into a record number by Find or LowerBound, which rely on the records being
 * sorted by name; the number then picks a shape, whose offsets lead to the record's births and
 * ranks. The grid object holds no data of its own. Record numbers are not checked, so they must be
 * below RecordCount.
 */
#include "core/popularity_grid.h"

#include "core/popularity_data.h"
#include "core/text_rules.h"

#include <algorithm>
#include <span>
#include <utility>

namespace tamsel {
namespace {

const data::PopularityRecordShape& ShapeOf(std::size_t record) noexcept
{
    return data::kPopularityRecordShapes[record];
}

// A year's place among the record's years, or -1 outside them.
int YearIndex(const data::PopularityRecordShape& shape, int year) noexcept
{
    // With records from 1880 and a firstYear of 20, the year 1905 gives 1905 - 1880 - 20 = 5.
    const int index = year - data::kPopularityFirstYear - shape.firstYear;
    return index >= 0 && index < shape.years ? index : -1;
}

// Call it only for a record and year whose two-byte births hold kLargeBirthsMark: the entry found
// is taken to be the right one without a test.
long LargeBirths(std::size_t record, int year) noexcept
{
    const std::span large(data::kPopularityLargeBirths, data::kPopularityLargeBirthsCount);
    const auto yearIndex = static_cast<std::uint32_t>(year - data::kPopularityFirstYear);
    // Compares record and year as a pair, the order the table is sorted in. The year here counts
    // from the first year of all records, not from the record's own.
    const auto found = std::ranges::lower_bound(
        large, std::pair(static_cast<std::uint32_t>(record), yearIndex), {},
        [](const data::PopularityLargeBirths& entry) { return std::pair(entry.record, entry.yearIndex); });
    return static_cast<long>(found->births);
}

} // namespace

const PopularityGrid& PopularityGrid::Get()
{
    static const PopularityGrid grid;
    return grid;
}

std::size_t PopularityGrid::RecordCount() const noexcept
{
    return data::kPopularityRecordCount;
}

std::string_view PopularityGrid::NameOf(std::size_t record) const noexcept
{
    const std::uint32_t at = data::kPopularityNameAt[record];
    // The next record's start ends this name, so the start table needs one entry more than there
    // are records.
    return {data::kPopularityNames + at, data::kPopularityNameAt[record + 1] - at};
}

Sex PopularityGrid::SexOf(std::size_t record) const noexcept
{
    return (ShapeOf(record).flags & data::kBoyRecord) != 0 ? Sex::Boy : Sex::Girl;
}

int PopularityGrid::FirstYear(std::size_t record) const noexcept
{
    return data::kPopularityFirstYear + ShapeOf(record).firstYear;
}

int PopularityGrid::LastYear(std::size_t record) const noexcept
{
    return FirstYear(record) + ShapeOf(record).years - 1;
}

bool PopularityGrid::EverRanked(std::size_t record) const noexcept
{
    return ShapeOf(record).rankedYears != 0;
}

long PopularityGrid::Births(std::size_t record, int year) const noexcept
{
    const data::PopularityRecordShape& shape = ShapeOf(record);
    const int index = YearIndex(shape, year);
    if (index < 0)
        return 0;
    const unsigned char* births = data::kPopularityBirths + shape.birthsAt;
    if ((shape.flags & data::kWideBirthsRecord) == 0)
        return births[index];
    const unsigned char* at = births + 2 * index;
    // Low byte first: the bytes 0x34 and 0x12 give 0x1234, or 4660. A count of exactly 65535
    // equals the mark, so it too must stand in the large births table.
    const unsigned value = static_cast<unsigned>(at[0]) | (static_cast<unsigned>(at[1]) << 8);
    return value == data::kLargeBirthsMark ? LargeBirths(record, year) : static_cast<long>(value);
}

int PopularityGrid::Rank(std::size_t record, int year) const noexcept
{
    const data::PopularityRecordShape& shape = ShapeOf(record);
    // Also guards the cast to one byte below: a year far outside the records would wrap round and
    // could match a wrong ranked year.
    if (shape.rankedYears == 0 || YearIndex(shape, year) < 0)
        return 0;
    const std::span years(data::kPopularityRankYear + shape.ranksAt, shape.rankedYears);
    const auto yearIndex = static_cast<std::uint8_t>(year - data::kPopularityFirstYear);
    const auto found = std::ranges::lower_bound(years, yearIndex);
    if (found == years.end() || *found != yearIndex)
        return 0;
    return data::kPopularityRank[shape.ranksAt + static_cast<std::size_t>(found - years.begin())];
}

// Both loops keep one rule: the records before `low` are below the name, and the answer is at most
// `high`. A poor hint costs time but does not change the result. It returns RecordCount when every
// name is below.
std::size_t PopularityGrid::LowerBound(std::string_view name, std::size_t hint) const noexcept
{
    const auto below = [&](std::size_t record) { return CompareNoCase(NameOf(record), name) < 0; };
    std::size_t low = 0, high = RecordCount();
    if (hint < high && below(hint)) {
        // Gallop from the hint: the answer is often near it.
        std::size_t step = 1;
        low = hint + 1;
        // Doubles the step until it passes the answer. With hint 10 and answer 15, `low` goes 11,
        // 12, 14; record 17 is not below, so the search narrows to 14 up to 18.
        while (low + step <= high && below(low + step - 1)) {
            low += step;
            step *= 2;
        }
        high = std::min(high, low + step);
    } else if (hint > 0 && hint <= high && below(hint - 1)) {
        return hint; // the same name again
    }
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (below(middle))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

std::optional<std::size_t> PopularityGrid::Find(std::string_view name, Sex sex) const noexcept
{
    // A name's girl and boy records are neighbours, so the walk ends as soon as the name changes.
    for (std::size_t record = LowerBound(name); record < RecordCount() && EqualsNoCase(NameOf(record), name);
         ++record) {
        if (SexOf(record) == sex)
            return record;
    }
    return std::nullopt;
}

std::size_t PopularityGrid::TableBytes() const noexcept
{
    // Takes the last record's births and ranks to end their tables, so its offset plus its length
    // gives each table's size. There must be at least one record.
    const data::PopularityRecordShape& last = ShapeOf(RecordCount() - 1);
    const std::size_t birthBytes = last.birthsAt + last.years * ((last.flags & data::kWideBirthsRecord) != 0 ? 2U : 1U);
    const std::size_t rankedYears = last.ranksAt + last.rankedYears;
    return data::kPopularityNameAt[RecordCount()] + (RecordCount() + 1) * sizeof(std::uint32_t) +
           RecordCount() * sizeof(data::PopularityRecordShape) + birthBytes +
           rankedYears * (sizeof(std::uint8_t) + sizeof(std::uint16_t)) +
           data::kPopularityLargeBirthsCount * sizeof(data::PopularityLargeBirths);
}

} // namespace tamsel
