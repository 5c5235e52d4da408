#include "core/entry_popularity.h"

#include "core/name_data.h"
#include "core/name_tables.h"
#include "core/popularity_grid.h"
#include "core/popularity_trend.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

namespace tamsel {
namespace {

constexpr std::uint32_t kNoRecord = 0xFFFFFFFF;

// The records an entry counts by: girls' and boys' (kNoRecord where its tags
// leave a sex out or the sex has none).
using EntryRecords = std::array<std::uint32_t, 2>;

std::uint32_t RecordOf(std::string_view key, Sex sex, bool counted)
{
    if (!counted)
        return kNoRecord;
    const std::optional<std::size_t> record = PopularityGrid::Get().Find(key, sex);
    return record ? static_cast<std::uint32_t>(*record) : kNoRecord;
}

std::vector<EntryRecords> MatchRecords()
{
    const auto entries = AllEntries();
    std::vector<EntryRecords> records(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const std::uint8_t tags = data::kTagBits[n];
        const bool boy = (tags & data::kHoldsBoyTag) != 0;
        const bool girl = (tags & data::kHoldsGirlTag) != 0;
        const bool untagged = !boy && !girl;
        const std::string_view key = PopularityKeyOf(entries[n].Name);
        records[n] = {RecordOf(key, Sex::Girl, girl || untagged), RecordOf(key, Sex::Boy, boy || untagged)};
    }
    return records;
}

const std::vector<EntryRecords>& RecordsOfEntries()
{
    static const std::vector<EntryRecords> records = MatchRecords();
    return records;
}

Sex SexAt(std::size_t index)
{
    return index == 0 ? Sex::Girl : Sex::Boy;
}

bool InTop(int rank, int count) noexcept
{
    return rank != 0 && rank <= count;
}

} // namespace

int FilterYear(const PopularityFilter& filter) noexcept
{
    return filter.Year == 0 ? PopularityLastYear()
                            : std::clamp(filter.Year, PopularityFirstYear(), PopularityLastYear());
}

int SpanStartYear(const PopularityFilter& filter) noexcept
{
    return std::max(PopularityFirstYear(), FilterYear(filter) - std::max(filter.Span, 1));
}

EntryPopularity::EntryPopularity(int year, int spanStart)
{
    const PopularityGrid& grid = PopularityGrid::Get();
    const std::vector<EntryRecords>& entryRecords = RecordsOfEntries();
    figures_.resize(entryRecords.size());
    for (std::size_t n = 0; n < entryRecords.size(); ++n) {
        Figures& figures = figures_[n];
        YearBirths start, end;
        for (std::size_t s = 0; s < 2; ++s) {
            const std::uint32_t record = entryRecords[n][s];
            if (record == kNoRecord)
                continue;
            figures.hasRecords = true;
            figures.everRanked = figures.everRanked || grid.EverRanked(record);
            const int rank = grid.Rank(record, year);
            if (rank != 0 && (figures.rank == 0 || rank < figures.rank))
                figures.rank = static_cast<std::uint16_t>(rank);
            end.births += grid.Births(record, year);
            end.all += RecordedBirths(year, SexAt(s));
            start.births += grid.Births(record, spanStart);
            start.all += RecordedBirths(spanStart, SexAt(s));
        }
        figures.births = static_cast<std::uint32_t>(end.births);
        figures.rise = ShareRatio(start, end).value_or(0.0);
    }
}

std::shared_ptr<const EntryPopularity> EntryPopularity::Of(int year, int spanStart)
{
    static std::mutex guard;
    static std::shared_ptr<const EntryPopularity> last;
    static int lastYear = 0, lastSpanStart = 0;
    const std::scoped_lock lock(guard);
    if (!last || lastYear != year || lastSpanStart != spanStart) {
        last = std::make_shared<const EntryPopularity>(year, spanStart);
        lastYear = year;
        lastSpanStart = spanStart;
    }
    return last;
}

std::shared_ptr<const EntryPopularity> EntryPopularity::Of(const PopularityFilter& filter)
{
    return Of(FilterYear(filter), SpanStartYear(filter));
}

Trend EntryPopularity::TrendOf(std::uint32_t entry) const noexcept
{
    const double rise = figures_[entry].rise;
    return tamsel::TrendOf(rise > 0 ? std::optional<double>(rise) : std::nullopt);
}

bool EntryPopularity::PassesBand(std::uint32_t entry, const PopularityFilter& filter) const noexcept
{
    switch (filter.Band) {
    case RankBand::Any:
        return true;
    case RankBand::Top:
        return InTop(Rank(entry), filter.TopCount);
    case RankBand::OutsideTop:
        return !InTop(Rank(entry), filter.TopCount);
    case RankBand::NeverTop1000:
        return !EverRanked(entry);
    case RankBand::NoRecords:
        return !HasRecords(entry);
    }
    return true;
}

bool EntryPopularity::Passes(std::uint32_t entry, const PopularityFilter& filter) const noexcept
{
    return PassesBand(entry, filter) && (filter.Direction == Trend::Any || TrendOf(entry) == filter.Direction);
}

void EntryPopularity::Order(std::vector<std::uint32_t>& entries, ResultOrder order) const
{
    if (order == ResultOrder::Births)
        std::ranges::stable_sort(entries, std::ranges::greater{}, [this](std::uint32_t n) { return Births(n); });
    else if (order == ResultOrder::Rise)
        std::ranges::stable_sort(entries, std::ranges::greater{}, [this](std::uint32_t n) { return Rise(n); });
}

} // namespace tamsel
