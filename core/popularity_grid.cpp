#include "core/popularity_grid.h"

#include "core/popularity_data.h"
#include "core/text_rules.h"

#include <algorithm>

namespace tamsel {
namespace {

// Reads the varints of one record (see core/popularity_data.h).
class RecordReader {
public:
    explicit RecordReader(std::size_t record) noexcept
        : at_(data::kPopularityRecords + data::kPopularityRecordAt[record])
    {
    }

    void SkipName() noexcept { at_ += 1 + at_[0]; }
    void SkipHeader() noexcept { at_ += 1 + at_[0] + 3; } // the name, sex, first year and years
    unsigned char Byte() noexcept { return *at_++; }

    unsigned long Varint() noexcept
    {
        if (*at_ < 128)
            return *at_++;
        unsigned long value = 0;
        for (int shift = 0;; shift += 7) {
            const unsigned char byte = *at_++;
            value |= static_cast<unsigned long>(byte & 127) << shift;
            if (byte < 128)
                return value;
        }
    }

    long Zigzag() noexcept
    {
        const unsigned long value = Varint();
        return (value & 1) ? -static_cast<long>((value + 1) >> 1) : static_cast<long>(value >> 1);
    }

private:
    const unsigned char* at_;
};

std::string_view RecordName(std::size_t record) noexcept
{
    const unsigned char* at = data::kPopularityRecords + data::kPopularityRecordAt[record];
    return {reinterpret_cast<const char*>(at + 1), at[0]};
}

} // namespace

const PopularityGrid& PopularityGrid::Get()
{
    static const PopularityGrid grid;
    return grid;
}

PopularityGrid::PopularityGrid()
{
    ReadShapes();
    std::uint16_t* births = births_.data();
    for (std::size_t record = 0; record < records_.size(); ++record) {
        const Record& shape = records_[record];
        RecordReader reader(record);
        reader.SkipHeader();
        const unsigned long rankedYears = reader.Varint();
        long count = 0;
        for (int i = 0; i < shape.years; ++i) {
            count += reader.Zigzag();
            if (count >= kLargeBirths)
                largeBirths_.emplace_back(static_cast<std::uint32_t>(births - births_.data()),
                                          static_cast<std::uint32_t>(count));
            *births++ = static_cast<std::uint16_t>(std::min<long>(count, kLargeBirths));
        }
        int year = shape.firstYear;
        long rank = 0;
        for (unsigned long i = 0; i < rankedYears; ++i) {
            year += static_cast<int>(reader.Varint());
            rank += reader.Zigzag();
            ranks_[shape.rankAt + static_cast<std::uint32_t>(year - shape.firstYear)] =
                static_cast<std::uint16_t>(rank);
        }
    }
}

// The fixed part of each record first, so that births_ and ranks_ are made
// at their size once.
void PopularityGrid::ReadShapes()
{
    records_.resize(data::kPopularityRecordCount);
    std::uint32_t birthsAt = 0, rankAt = 0;
    for (std::size_t record = 0; record < records_.size(); ++record) {
        RecordReader reader(record);
        reader.SkipName();
        Record& shape = records_[record];
        shape.boy = reader.Byte() == 'M';
        shape.firstYear = reader.Byte();
        shape.years = reader.Byte();
        shape.birthsAt = birthsAt;
        birthsAt += shape.years;
        shape.rankAt = kNone;
        if (reader.Varint() != 0) {
            shape.rankAt = rankAt;
            rankAt += shape.years;
        }
    }
    births_.resize(birthsAt);
    ranks_.resize(rankAt, 0);
}

std::string_view PopularityGrid::NameOf(std::size_t record) const noexcept
{
    return RecordName(record);
}

int PopularityGrid::YearIndex(const Record& record, int year) const noexcept
{
    const int index = year - data::kPopularityFirstYear - record.firstYear;
    return index >= 0 && index < record.years ? index : -1;
}

long PopularityGrid::Births(std::size_t record, int year) const noexcept
{
    const Record& shape = records_[record];
    const int index = YearIndex(shape, year);
    if (index < 0)
        return 0;
    const std::uint32_t at = shape.birthsAt + static_cast<std::uint32_t>(index);
    if (births_[at] != kLargeBirths)
        return births_[at];
    const auto large = std::ranges::lower_bound(largeBirths_, at, {}, &std::pair<std::uint32_t, std::uint32_t>::first);
    return static_cast<long>(large->second);
}

int PopularityGrid::Rank(std::size_t record, int year) const noexcept
{
    const Record& shape = records_[record];
    const int index = YearIndex(shape, year);
    return index < 0 || shape.rankAt == kNone ? 0 : ranks_[shape.rankAt + static_cast<std::uint32_t>(index)];
}

std::size_t PopularityGrid::LowerBound(std::string_view name, std::size_t hint) const noexcept
{
    const auto below = [&](std::size_t record) { return CompareNoCase(RecordName(record), name) < 0; };
    std::size_t low = 0, high = records_.size();
    if (hint < high && below(hint)) {
        // Gallop from the hint: the answer is often near it.
        std::size_t step = 1;
        low = hint + 1;
        while (low + step <= high && below(low + step - 1)) {
            low += step;
            step *= 2;
        }
        high = std::min(high, low + step);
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
    for (std::size_t record = LowerBound(name); record < records_.size() && EqualsNoCase(RecordName(record), name);
         ++record) {
        if (SexOf(record) == sex)
            return record;
    }
    return std::nullopt;
}

std::size_t PopularityGrid::MemoryBytes() const noexcept
{
    return records_.capacity() * sizeof(Record) + births_.capacity() * sizeof(std::uint16_t) +
           ranks_.capacity() * sizeof(std::uint16_t) + largeBirths_.capacity() * sizeof(largeBirths_[0]);
}

} // namespace tamsel
