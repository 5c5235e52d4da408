#pragma once

// The popularity of every dictionary entry in one year and over the span
// before it, for the popularity filter and the orders of the search.
//
// An entry counts for the sexes its meaning's gender tags name: "[B]" boys,
// "[G]" girls, both tags (or none) both sexes. For a name of both sexes the
// two records are joined: its rank is the better of the two, its births the
// sum, its share the sum over all births of both sexes.

#include "core/popularity_filter.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace tamsel {

class EntryPopularity {
public:
    // The figures of `year` with the span back to `spanStart`; the last ones
    // asked for are kept, so a run of searches builds them once.
    static std::shared_ptr<const EntryPopularity> Of(int year, int spanStart);
    static std::shared_ptr<const EntryPopularity> Of(const PopularityFilter& filter);

    long Births(std::uint32_t entry) const noexcept { return static_cast<long>(figures_[entry].births); }
    int Rank(std::uint32_t entry) const noexcept { return figures_[entry].rank; } // 0: not ranked
    Trend TrendOf(std::uint32_t entry) const noexcept;
    // The share's growth over the span; 0 for an entry without a trend.
    double Rise(std::uint32_t entry) const noexcept { return figures_[entry].rise; }
    bool EverRanked(std::uint32_t entry) const noexcept { return figures_[entry].everRanked; }
    bool HasRecords(std::uint32_t entry) const noexcept { return figures_[entry].hasRecords; }

    bool Passes(std::uint32_t entry, const PopularityFilter& filter) const noexcept;

    // Puts entries in the filter's order (births or rise, the larger first);
    // equal ones keep the order they came in. `inNameOrder` tells that they
    // come in name order, which lets a long list take a walk of the whole
    // order instead of a sort.
    void Order(std::vector<std::uint32_t>& entries, ResultOrder order, bool inNameOrder) const;

    EntryPopularity(int year, int spanStart);

private:
    bool PassesBand(std::uint32_t entry, const PopularityFilter& filter) const noexcept;
    void SortBy(std::vector<std::uint32_t>& entries, ResultOrder order) const;
    const std::vector<std::uint32_t>& EveryEntryBy(ResultOrder order) const;

    struct Figures {
        double rise = 0;
        std::uint32_t births = 0;
        std::uint16_t rank = 0;
        bool everRanked = false;
        bool hasRecords = false;
    };
    std::vector<Figures> figures_; // by entry number
    // Every entry by births and by rise, ties in name order; made at first use.
    mutable std::once_flag byBirthsMade_, byRiseMade_;
    mutable std::vector<std::uint32_t> byBirths_, byRise_;
};

// Which entries a popularity filter passes, one byte each (1: passes), for
// the filter last asked for; nothing when the filter leaves every name in.
std::shared_ptr<const std::vector<std::uint8_t>> PopularityPasses(const PopularityFilter& filter);

} // namespace tamsel
