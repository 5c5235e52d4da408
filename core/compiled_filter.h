#pragma once

#include "core/entry_popularity.h"
#include "core/name_data.h"
#include "core/search_options.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tamsel {

// The filter test in the form of the tag bits and category numbers computed
// at build time; it gives the same answers as MatchesFilter. A popularity
// filter that narrows is tested after them.
class CompiledFilter {
public:
    explicit CompiledFilter(const SearchOptions& options)
        : categoryOn_(options.CategoryOn), popularityPasses_(PopularityPasses(options.Popularity))
    {
        if (options.BoyOn)
            tagMask_ |= data::kHoldsBoyTag;
        if (options.GirlOn)
            tagMask_ |= data::kHoldsGirlTag;
        if (options.BoyGirlOn)
            tagMask_ |= data::kHoldsBoyGirlTag | data::kHoldsFirstSenseBoy;
    }

    bool Passes(std::uint32_t number) const
    {
        return (data::kTagBits[number] & tagMask_) != 0 && categoryOn_[data::kCategoryOf[number]] &&
               PassesPopularity(number);
    }

    bool PassesPopularity(std::uint32_t number) const
    {
        return !popularityPasses_ || (*popularityPasses_)[number] != 0;
    }

private:
    std::uint8_t tagMask_ = 0;
    std::array<bool, kCategoryCount> categoryOn_;
    std::shared_ptr<const std::vector<std::uint8_t>> popularityPasses_; // only while the filter narrows
};

} // namespace tamsel
