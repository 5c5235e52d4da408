/*
 * Joins each dictionary entry to its girls' and boys' records in the popularity grid and draws
 * from them its births, rank and share growth for one year. The join depends on no year and is
 * made once; a year and a span start then give a table of figures by entry number, which the
 * filter tests and the sorts read. The last table and the last list of passes are each kept behind
 * a mutex of their own and handed out as shared pointers, so a caller's copy outlives its
 * replacement. Entry numbers index the tables unchecked and must lie below kEntryCount.
 */
#include "core/entry_popularity.h"

#include "core/name_data.h"
#include "core/name_tables.h"
#include "core/popularity_grid.h"
#include "core/popularity_trend.h"
#include "core/text_rules.h"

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

// The girls' and boys' records of a name, from its first record on.
EntryRecords RecordsFrom(std::size_t first, std::string_view key)
{
    const PopularityGrid& grid = PopularityGrid::Get();
    EntryRecords records{kNoRecord, kNoRecord};
    // Relies on the records of one name standing next to each other, with `first` at the place
    // where the key belongs. For a name the grid lacks the loop ends at once and both places stay
    // kNoRecord.
    for (std::size_t record = first; record < grid.RecordCount() && EqualsNoCase(grid.NameOf(record), key); ++record)
        records[grid.SexOf(record) == Sex::Girl ? 0 : 1] = static_cast<std::uint32_t>(record);
    return records;
}

// The lowered names lie close together, where the entries' own texts are
// spread among their meanings; the records are matched letter case aside.
std::string_view LoweredName(std::uint32_t entry) noexcept
{
    const std::uint32_t at = data::kLoweredNameOffset[entry];
    // The end comes from the next entry's offset, so the offset table holds one element more than
    // there are entries. The further 1 leaves out the byte between two names: offsets 10 and 15
    // give a name of 4 bytes.
    return {data::kLoweredNames + at, data::kLoweredNameOffset[entry + 1] - at - 1};
}

// Entries are taken in the byte order of their names, so that each search
// for the records starts near the one before.
std::vector<EntryRecords> MatchRecords()
{
    const PopularityGrid& grid = PopularityGrid::Get();
    std::vector<EntryRecords> records(data::kEntryCount);
    std::size_t hint = 0;
    for (std::size_t position = 0; position < data::kEntryCount; ++position) {
        const std::uint32_t n = data::kByteOrder[position];
        const std::string_view key = PopularityKeyOf(LoweredName(n));
        hint = grid.LowerBound(key, hint);
        EntryRecords found = RecordsFrom(hint, key);
        const std::uint8_t tags = data::kTagBits[n];
        const bool boy = (tags & data::kHoldsBoyTag) != 0;
        const bool girl = (tags & data::kHoldsGirlTag) != 0;
        if (boy && !girl)
            found[0] = kNoRecord;
        if (girl && !boy)
            found[1] = kNoRecord;
        // Stored under the entry number, not the position in the walk, since the readers index by
        // entry.
        records[n] = found;
    }
    return records;
}

// The first call does the matching, and threads that arrive meanwhile wait for it, as the language
// has it for local statics. The reference stays good for the rest of the run.
const std::vector<EntryRecords>& RecordsOfEntries()
{
    static const std::vector<EntryRecords> records = MatchRecords();
    return records;
}

// One record's figures for a year and the start of its span.
struct RecordFigures {
    std::uint32_t births = 0;
    std::uint32_t startBirths = 0;
    std::uint16_t rank = 0;
    bool everRanked = false;
};

// Read in record order, the order the tables are laid out in, before the
// entries pick theirs in any order.
std::vector<RecordFigures> FiguresOfRecords(int year, int spanStart)
{
    const PopularityGrid& grid = PopularityGrid::Get();
    std::vector<RecordFigures> records(grid.RecordCount());
    for (std::size_t record = 0; record < records.size(); ++record) {
        RecordFigures& figures = records[record];
        figures.births = static_cast<std::uint32_t>(grid.Births(record, year));
        figures.startBirths = static_cast<std::uint32_t>(grid.Births(record, spanStart));
        figures.everRanked = grid.EverRanked(record);
        // A record that never ranked keeps rank 0, the mark for not ranked, without a look at the
        // rank table.
        if (figures.everRanked)
            figures.rank = static_cast<std::uint16_t>(grid.Rank(record, year));
    }
    return records;
}

bool InTop(int rank, int count) noexcept
{
    // Rank 0 has to be ruled out first, or unranked names would count as better than the first.
    // With a count of 100, rank 100 is in, while 101 and 0 are out.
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
    // A span below 1 counts as 1, and the start never falls before the first year. For the first
    // year itself, start and end are therefore the same year.
    return std::max(PopularityFirstYear(), FilterYear(filter) - std::max(filter.Span, 1));
}

EntryPopularity::EntryPopularity(int year, int spanStart)
{
    const std::vector<RecordFigures> records = FiguresOfRecords(year, spanStart);
    // All recorded births of each sex, girls first as in EntryRecords.
    const std::array<long, 2> endAll{RecordedBirths(year, Sex::Girl), RecordedBirths(year, Sex::Boy)};
    const std::array<long, 2> startAll{RecordedBirths(spanStart, Sex::Girl), RecordedBirths(spanStart, Sex::Boy)};
    const std::vector<EntryRecords>& entryRecords = RecordsOfEntries();
    figures_.resize(entryRecords.size());
    for (std::size_t n = 0; n < entryRecords.size(); ++n) {
        Figures& figures = figures_[n];
        YearBirths start, end;
        for (std::size_t s = 0; s < 2; ++s) {
            const std::uint32_t record = entryRecords[n][s];
            if (record == kNoRecord)
                continue;
            const RecordFigures& of = records[record];
            // Set by the mere existence of a record, even when the year asked for has no births in
            // it.
            figures.hasRecords = true;
            figures.everRanked = figures.everRanked || of.everRanked;
            // The smaller number is the better rank, but 0 must not win: 40 and 12 give 12, and so
            // do 0 and 12.
            if (of.rank != 0 && (figures.rank == 0 || of.rank < figures.rank))
                figures.rank = of.rank;
            end.births += static_cast<long>(of.births);
            // Only the sexes the entry counts for add to the total. With 300 of 100000 girls and
            // 100 of 100000 boys the share is 400 of 200000, or 0.2 %; with the girls' record
            // alone it is 300 of 100000.
            end.all += endAll[s];
            start.births += static_cast<long>(of.startBirths);
            start.all += startAll[s];
        }
        figures.births = static_cast<std::uint32_t>(end.births);
        // A missing ratio is stored as 0, which TrendOf turns back into no value.
        figures.rise = ShareRatio(start, end).value_or(0.0);
    }
}

std::shared_ptr<const EntryPopularity> EntryPopularity::Of(int year, int spanStart)
{
    static std::mutex guard;
    static std::shared_ptr<const EntryPopularity> last;
    static int lastYear = 0, lastSpanStart = 0;
    // Held while the figures are built, so threads asking for the same year wait for one table
    // instead of each building it. There is a single place: calls alternating between two years
    // build anew each time.
    const std::scoped_lock lock(guard);
    if (!last || lastYear != year || lastSpanStart != spanStart) {
        // The years are noted only after the table is made. If making it throws, the old table and
        // its years still belong together.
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
    // The namespace is spelled out because the member of the same name hides the free function.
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
        // Entries without records pass here too, as their everRanked stays false.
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

void EntryPopularity::SortBy(std::vector<std::uint32_t>& entries, ResultOrder order) const
{
    if (order == ResultOrder::Births)
        std::ranges::stable_sort(entries, std::ranges::greater{}, [this](std::uint32_t n) { return Births(n); });
    else if (order == ResultOrder::Rise)
        std::ranges::stable_sort(entries, std::ranges::greater{}, [this](std::uint32_t n) { return Rise(n); });
}

// Any order but Births is taken for Rise, so Name must not get here: it would fill byRise_
// unsorted for good. Order returns before that. The once flags let several threads share one const
// object.
const std::vector<std::uint32_t>& EntryPopularity::EveryEntryBy(ResultOrder order) const
{
    const bool births = order == ResultOrder::Births;
    std::vector<std::uint32_t>& every = births ? byBirths_ : byRise_;
    std::call_once(births ? byBirthsMade_ : byRiseMade_, [&] {
        every.assign(data::kListOrder, data::kListOrder + data::kEntryCount);
        SortBy(every, order);
    });
    return every;
}

void EntryPopularity::Order(std::vector<std::uint32_t>& entries, ResultOrder order, bool inNameOrder) const
{
    if (order == ResultOrder::Name)
        return;
    // The walk yields ties in name order, so it can stand in for the stable sort only when the
    // entries came in that order. It also visits every entry, which pays only for long lists: of
    // 160000 entries, fewer than 10000 are sorted directly.
    if (!inNameOrder || entries.size() < data::kEntryCount / 16) {
        SortBy(entries, order);
        return;
    }
    // Many entries: counting them and walking the whole order beats sorting.
    std::vector<std::uint8_t> times(data::kEntryCount, 0);
    // Counts rather than marks, so an entry listed twice comes out twice, side by side.
    for (std::uint32_t n : entries)
        ++times[n];
    entries.clear();
    for (std::uint32_t n : EveryEntryBy(order))
        entries.insert(entries.end(), times[n], n);
}

std::shared_ptr<const std::vector<std::uint8_t>> PopularityPasses(const PopularityFilter& filter)
{
    if (!filter.Narrows())
        return nullptr;
    static std::mutex guard;
    static std::shared_ptr<const std::vector<std::uint8_t>> last;
    static PopularityFilter lastFilter;
    PopularityFilter asked = filter;
    // Also makes filters that differ only in their order compare equal below, so they share one
    // list.
    asked.Order = ResultOrder::Name; // the order passes every name alike
    // Fetched before this function's lock is taken, so the two mutexes are never held together.
    const auto popularity = EntryPopularity::Of(filter);
    const std::scoped_lock lock(guard);
    if (!last || !(lastFilter == asked)) {
        auto passes = std::make_shared<std::vector<std::uint8_t>>(data::kEntryCount);
        for (std::uint32_t n = 0; n < data::kEntryCount; ++n)
            (*passes)[n] = popularity->Passes(n, asked) ? 1 : 0;
        last = std::move(passes);
        lastFilter = asked;
    }
    return last;
}

} // namespace tamsel
