/*
 * Builds a self-contained NamePopularity for a name and sex, and lists a year's top names.
 * FindPopularity gets record numbers from the grid, and PopularityDecoder copies each record into
 * vectors that cover all years of the data, then derives the peak, best rank and total. TopNames
 * skips that copying and asks the grid directly. Years outside the data give 0 throughout.
 */
#include "core/popularity_table.h"

#include "core/homonym_number.h"
#include "core/popularity_data.h"
#include "core/popularity_grid.h"
#include "core/text_rules.h"

#include <algorithm>
#include <optional>

namespace tamsel {

namespace {

// Matches the column order of kYearBirths: girls at 0, boys at 1.
int SexIndex(Sex sex) noexcept
{
    return sex == Sex::Boy ? 1 : 0;
}

std::size_t YearCount() noexcept
{
    // Both end years count: 2024 - 1880 + 1 = 145.
    return static_cast<std::size_t>(data::kPopularityLastYear - data::kPopularityFirstYear + 1);
}

// The place of `year` in a record's years, which run from the first year of
// the records; nothing for a year outside them.
std::optional<std::size_t> IndexOfYear(int year, std::size_t years) noexcept
{
    // Tested before the cast, as a negative difference would turn into a huge unsigned number.
    if (year < data::kPopularityFirstYear)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(year - data::kPopularityFirstYear);
    return index < years ? std::optional(index) : std::nullopt;
}

} // namespace

// Copies one record's years out of the grid, with the figures drawn from them.
class PopularityDecoder {
public:
    // `record` must be a valid record number. The name stays a view into the constant tables,
    // while births and ranks are copies.
    static NamePopularity Decode(std::size_t record)
    {
        const PopularityGrid& grid = PopularityGrid::Get();
        NamePopularity result;
        result.name_ = grid.NameOf(record);
        result.sex_ = grid.SexOf(record);
        // Filled with zeros for all years first, so the years before and after the record's own
        // read as 0 births and no rank.
        result.births_.assign(YearCount(), 0);
        result.ranks_.assign(YearCount(), 0);
        const int firstYear = grid.FirstYear(record), lastYear = grid.LastYear(record);
        for (int year = firstYear; year <= lastYear; ++year) {
            const auto index = static_cast<std::size_t>(year - data::kPopularityFirstYear);
            result.births_[index] = grid.Births(record, year);
            result.ranks_[index] = grid.Rank(record, year);
        }
        Summarise(result, firstYear, lastYear);
        return result;
    }

private:
    // Needs births_ and ranks_ filled beforehand, as it reads them through Births and Rank, and a
    // fresh result, as the total is added up from 0.
    static void Summarise(NamePopularity& result, int firstYear, int lastYear)
    {
        result.firstYear_ = firstYear;
        result.lastYear_ = lastYear;
        result.peakYear_ = firstYear;
        for (int year = firstYear; year <= lastYear; ++year) {
            const long births = result.Births(year);
            result.totalBirths_ += births;
            // Strictly greater, so the earliest of equal years stays the peak: births of 7, 12, 12
            // give the second year.
            if (births > result.Births(result.peakYear_))
                result.peakYear_ = year;
            const int rank = result.Rank(year);
            // Rank 0 means unranked and must be left out, or it would beat rank 1. The smaller
            // number is the better rank, and a tie keeps the earlier year.
            if (rank != 0 && (result.bestRank_ == 0 || rank < result.bestRank_)) {
                result.bestRank_ = rank;
                result.bestRankYear_ = year;
            }
        }
    }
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

// 2,000 births out of 1,600,000 give 1,250 per million. A year outside the data has a total of 0
// and gives 0.0 instead of a division by zero.
double NamePopularity::SharePerMillion(int year) const noexcept
{
    const long all = RecordedBirths(year, sex_);
    return all > 0 ? static_cast<double>(Births(year)) * 1e6 / static_cast<double>(all) : 0.0;
}

std::optional<NamePopularity> FindPopularity(std::string_view name, Sex sex)
{
    const std::optional<std::size_t> record = PopularityGrid::Get().Find(name, sex);
    return record ? std::optional(PopularityDecoder::Decode(*record)) : std::nullopt;
}

std::vector<NamePopularity> FindPopularity(std::string_view name)
{
    const PopularityGrid& grid = PopularityGrid::Get();
    std::vector<NamePopularity> found;
    // LowerBound lands on the name's first record, and girls come before boys, which gives the
    // result its order.
    for (std::size_t record = grid.LowerBound(name);
         record < grid.RecordCount() && EqualsNoCase(grid.NameOf(record), name); ++record)
        found.push_back(PopularityDecoder::Decode(record));
    return found;
}

std::vector<RankedName> TopNames(int year, Sex sex, std::size_t count)
{
    const PopularityGrid& grid = PopularityGrid::Get();
    std::vector<RankedName> ranked;
    for (std::size_t record = 0; record < grid.RecordCount(); ++record) {
        // A cheap test first: it spares a search for the year's rank in records that have no
        // ranked year.
        if (!grid.EverRanked(record) || grid.SexOf(record) != sex)
            continue;
        if (const int rank = grid.Rank(record, year); rank != 0)
            ranked.push_back({grid.NameOf(record), rank, grid.Births(record, year)});
    }
    // The records come in name order, so sorting has to precede the cut to `count`. The cut counts
    // names, not ranks: with ranks 1, 2 and 5 present, a count of 3 still includes rank 5.
    std::ranges::sort(ranked, {}, &RankedName::rank);
    if (ranked.size() > count)
        ranked.resize(count);
    return ranked;
}

} // namespace tamsel
