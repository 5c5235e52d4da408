#pragma once

#include "core/name_data.h"
#include "core/search_options.h"

#include <array>
#include <cstdint>

namespace tamsel {

// The filter test in the form of the tag bits and category numbers computed
// at build time; it gives the same answers as MatchesFilter.
class CompiledFilter {
public:
    explicit CompiledFilter(const SearchOptions& options) : categoryOn_(options.CategoryOn)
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
        return (data::kTagBits[number] & tagMask_) != 0 && categoryOn_[data::kCategoryOf[number]];
    }

private:
    std::uint8_t tagMask_ = 0;
    std::array<bool, kCategoryCount> categoryOn_;
};

} // namespace tamsel
