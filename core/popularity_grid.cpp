#include "core/popularity_grid.h"

#include "core/popularity_data.h"
#include "core/text_rules.h"

#include <algorithm>

namespace tamsel {
namespace {

std::size_t YearCount() noexcept
{
    return static_cast<std::size_t>(data::kPopularityLastYear - data::kPopularityFirstYear + 1);
}

bool HasFlag(std::size_t record, std::uint8_t flag) noexcept
{
    return (data::kPopularityRecordFlags[record] & flag) != 0;
}

// A year's place among the record's years, or -1 outside them.
int YearIndex(std::size_t record, int year) noexcept
{
    const int index = year - data::kPopularityFirstYear - data::kPopularityRecordFirstYear[record];
    return index >= 0 && index < data::kPopularityRecordYears[record] ? index : -1;
}

long LargeBirths(std::size_t record, int year) noexcept
{
    const std::span large(data::kPopularityLargeBirths, data::kPopularityLargeBirthsCount);
    const auto yearIndex = static_cast<std::uint32_t>(year - data::kPopularityFirstYear);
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
    return {data::kPopularityNames + at, data::kPopularityNameAt[record + 1] - at};
}

Sex PopularityGrid::SexOf(std::size_t record) const noexcept
{
    return HasFlag(record, data::kBoyRecord) ? Sex::Boy : Sex::Girl;
}

int PopularityGrid::FirstYear(std::size_t record) const noexcept
{
    return data::kPopularityFirstYear + data::kPopularityRecordFirstYear[record];
}

int PopularityGrid::LastYear(std::size_t record) const noexcept
{
    return FirstYear(record) + data::kPopularityRecordYears[record] - 1;
}

bool PopularityGrid::EverRanked(std::size_t record) const noexcept
{
    return HasFlag(record, data::kEverRankedRecord);
}

long PopularityGrid::Births(std::size_t record, int year) const noexcept
{
    const int index = YearIndex(record, year);
    if (index < 0)
        return 0;
    const unsigned char* births = data::kPopularityBirths + data::kPopularityBirthsAt[record];
    if (!HasFlag(record, data::kWideBirthsRecord))
        return births[index];
    const unsigned char* at = births + 2 * index;
    const unsigned value = at[0] | (static_cast<unsigned>(at[1]) << 8);
    return value == data::kLargeBirthsMark ? LargeBirths(record, year) : static_cast<long>(value);
}

RankedRecords PopularityGrid::RankedIn(int year, Sex sex) const noexcept
{
    if (year < data::kPopularityFirstYear || year > data::kPopularityLastYear)
        return {};
    const std::size_t list =
        static_cast<std::size_t>(year - data::kPopularityFirstYear) * 2 + (sex == Sex::Boy ? 1 : 0);
    const std::uint32_t begin = data::kPopularityRankedAt[list];
    const std::size_t count = data::kPopularityRankedAt[list + 1] - begin;
    return {{data::kPopularityRankedRecord + begin, count}, {data::kPopularityRankedRank + begin, count}};
}

int PopularityGrid::Rank(std::size_t record, int year) const noexcept
{
    if (!EverRanked(record) || YearIndex(record, year) < 0)
        return 0;
    const RankedRecords ranked = RankedIn(year, SexOf(record));
    const auto found = std::ranges::lower_bound(ranked.records, record);
    if (found == ranked.records.end() || *found != record)
        return 0;
    return ranked.ranks[static_cast<std::size_t>(found - ranked.records.begin())];
}

std::size_t PopularityGrid::LowerBound(std::string_view name, std::size_t hint) const noexcept
{
    const auto below = [&](std::size_t record) { return CompareNoCase(NameOf(record), name) < 0; };
    std::size_t low = 0, high = RecordCount();
    if (hint < high && below(hint)) {
        // Gallop from the hint: the answer is often near it.
        std::size_t step = 1;
        low = hint + 1;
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
    for (std::size_t record = LowerBound(name); record < RecordCount() && EqualsNoCase(NameOf(record), name);
         ++record) {
        if (SexOf(record) == sex)
            return record;
    }
    return std::nullopt;
}

std::size_t PopularityGrid::TableBytes() const noexcept
{
    const std::size_t records = RecordCount();
    const std::size_t lastBirths = data::kPopularityBirthsAt[records - 1];
    const std::size_t birthBytes = lastBirths + data::kPopularityRecordYears[records - 1] *
                                                    (HasFlag(records - 1, data::kWideBirthsRecord) ? 2U : 1U);
    const std::size_t ranked = data::kPopularityRankedAt[2 * YearCount()];
    return data::kPopularityNameAt[records] + records * (sizeof(std::uint32_t) * 2 + 3) + birthBytes +
           ranked * 2 * sizeof(std::uint16_t) + data::kPopularityLargeBirthsCount * sizeof(data::PopularityLargeBirths);
}

} // namespace tamsel
