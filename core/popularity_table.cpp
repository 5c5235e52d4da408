#include "core/popularity_table.h"

#include "core/homonym_number.h"
#include "core/popularity_data.h"
#include "core/text_rules.h"

#include <algorithm>
#include <optional>

namespace tamsel {

namespace {

int SexIndex(Sex sex) noexcept
{
    return sex == Sex::Boy ? 1 : 0;
}

std::size_t YearCount() noexcept
{
    return static_cast<std::size_t>(data::kPopularityLastYear - data::kPopularityFirstYear + 1);
}

// The place of `year` in a record's years, which run from the first year of
// the records; nothing for a year outside them.
std::optional<std::size_t> IndexOfYear(int year, std::size_t years) noexcept
{
    if (year < data::kPopularityFirstYear)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(year - data::kPopularityFirstYear);
    return index < years ? std::optional(index) : std::nullopt;
}

std::string_view RecordName(std::size_t record) noexcept
{
    const unsigned char* at = data::kPopularityRecords + data::kPopularityRecordAt[record];
    return {reinterpret_cast<const char*>(at + 1), at[0]};
}

Sex RecordSex(std::size_t record) noexcept
{
    const std::string_view name = RecordName(record);
    return name.data()[name.size()] == 'M' ? Sex::Boy : Sex::Girl;
}

// The first record whose name is not below `name`, letter case aside.
std::size_t LowerBound(std::string_view name) noexcept
{
    std::size_t low = 0, high = data::kPopularityRecordCount;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (CompareNoCase(RecordName(middle), name) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

// Reads one record of the generated tables (see core/popularity_data.h).
class PopularityDecoder {
public:
    explicit PopularityDecoder(std::size_t record) noexcept
        : at_(data::kPopularityRecords + data::kPopularityRecordAt[record])
    {
    }

    NamePopularity Decode()
    {
        NamePopularity result;
        result.name_ = {reinterpret_cast<const char*>(at_ + 1), at_[0]};
        at_ += 1 + at_[0];
        result.sex_ = *at_++ == 'M' ? Sex::Boy : Sex::Girl;
        const std::size_t first = *at_++;
        const std::size_t years = *at_++;
        const unsigned long rankedYears = Varint();
        result.births_.assign(YearCount(), 0);
        result.ranks_.assign(YearCount(), 0);
        long births = 0;
        for (std::size_t i = 0; i < years; ++i)
            result.births_[first + i] = births += Zigzag();
        std::size_t year = first;
        long rank = 0;
        for (unsigned long i = 0; i < rankedYears; ++i) {
            year += Varint();
            result.ranks_[year] = static_cast<int>(rank += Zigzag());
        }
        const int firstYear = data::kPopularityFirstYear + static_cast<int>(first);
        Summarise(result, firstYear, firstYear + static_cast<int>(years) - 1);
        return result;
    }

    // Only the rank of one year, without keeping the births.
    int RankIn(int yearIndex) noexcept
    {
        at_ += 1 + at_[0] + 1;
        int year = *at_++;
        const int years = *at_++;
        const unsigned long rankedYears = Varint();
        for (int i = 0; i < years; ++i)
            Varint();
        long rank = 0;
        for (unsigned long i = 0; i < rankedYears && year <= yearIndex; ++i) {
            year += static_cast<int>(Varint());
            rank += Zigzag();
            if (year == yearIndex)
                return static_cast<int>(rank);
        }
        return 0;
    }

private:
    unsigned long Varint() noexcept
    {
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

    static void Summarise(NamePopularity& result, int firstYear, int lastYear)
    {
        result.firstYear_ = firstYear;
        result.lastYear_ = lastYear;
        result.peakYear_ = firstYear;
        for (int year = firstYear; year <= lastYear; ++year) {
            const long births = result.Births(year);
            result.totalBirths_ += births;
            if (births > result.Births(result.peakYear_))
                result.peakYear_ = year;
            const int rank = result.Rank(year);
            if (rank != 0 && (result.bestRank_ == 0 || rank < result.bestRank_)) {
                result.bestRank_ = rank;
                result.bestRankYear_ = year;
            }
        }
    }

    const unsigned char* at_;
};

int PopularityFirstYear() noexcept
{
    return data::kPopularityFirstYear;
}

int PopularityLastYear() noexcept
{
    return data::kPopularityLastYear;
}

long RecordedBirths(int year, Sex sex) noexcept
{
    if (year < data::kPopularityFirstYear || year > data::kPopularityLastYear)
        return 0;
    return static_cast<long>(data::kYearBirths[year - data::kPopularityFirstYear][SexIndex(sex)]);
}

std::string_view PopularityKeyOf(std::string_view entryName) noexcept
{
    return WithoutHomonymNumber(entryName);
}

long NamePopularity::Births(int year) const noexcept
{
    const std::optional<std::size_t> index = IndexOfYear(year, births_.size());
    return index ? births_[*index] : 0;
}

int NamePopularity::Rank(int year) const noexcept
{
    const std::optional<std::size_t> index = IndexOfYear(year, ranks_.size());
    return index ? ranks_[*index] : 0;
}

double NamePopularity::SharePerMillion(int year) const noexcept
{
    const long all = RecordedBirths(year, sex_);
    return all > 0 ? static_cast<double>(Births(year)) * 1e6 / static_cast<double>(all) : 0.0;
}

std::optional<NamePopularity> FindPopularity(std::string_view name, Sex sex)
{
    for (std::size_t record = LowerBound(name);
         record < data::kPopularityRecordCount && EqualsNoCase(RecordName(record), name); ++record) {
        if (RecordSex(record) == sex)
            return PopularityDecoder(record).Decode();
    }
    return std::nullopt;
}

std::vector<NamePopularity> FindPopularity(std::string_view name)
{
    std::vector<NamePopularity> found;
    for (std::size_t record = LowerBound(name);
         record < data::kPopularityRecordCount && EqualsNoCase(RecordName(record), name); ++record)
        found.push_back(PopularityDecoder(record).Decode());
    return found;
}

std::vector<RankedName> TopNames(int year, Sex sex, std::size_t count)
{
    std::vector<RankedName> ranked;
    if (year < data::kPopularityFirstYear || year > data::kPopularityLastYear)
        return ranked;
    const int yearIndex = year - data::kPopularityFirstYear;
    for (std::size_t record = 0; record < data::kPopularityRecordCount; ++record) {
        if (RecordSex(record) != sex)
            continue;
        if (const int rank = PopularityDecoder(record).RankIn(yearIndex); rank != 0)
            ranked.push_back({RecordName(record), rank, 0});
    }
    std::ranges::sort(ranked, {}, &RankedName::rank);
    if (ranked.size() > count)
        ranked.resize(count);
    for (RankedName& name : ranked)
        name.births = FindPopularity(name.name, sex)->Births(year);
    return ranked;
}

} // namespace tamsel
