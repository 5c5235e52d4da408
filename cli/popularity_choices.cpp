/*
 * Builds the popularity filter of a search from its options, one at a time. Read stores each value
 * at once, except the span, whose upper limit depends on the year and which therefore waits as
 * text until Filter is called. When an option is repeated, the later value replaces the earlier
 * one.
 */
#include "cli/popularity_choices.h"

#include "cli/commands.h"
#include "cli/message.h"
#include "cli/numbers.h"

#include "core/popularity_table.h"

#include <algorithm>

namespace tamsel::cli {
namespace {

constexpr int kMostRanked = 1000;
constexpr std::string_view kTopPrefix = "top:";
constexpr std::string_view kOutsidePrefix = "outside:";

UsageError WrongRank(std::string_view value)
{
    return UsageError(
        Concat({"option \"--rank\" needs any, top:N, outside:N (N 1 to 1000), never or none, not ", Quoted(value)}));
}

// For "top:50" the prefix is 4 long, so "50" is parsed and 50 returned. The number parser's own
// error would quote just the part after the colon, so it is swapped for one that quotes the whole
// value and lists the accepted forms.
int TopCountOf(std::string_view value, std::string_view prefix)
{
    try {
        return ParseNumberInRange("--rank", value.substr(prefix.size()), 1, kMostRanked);
    } catch (const UsageError&) {
        throw WrongRank(value);
    }
}

void ReadRank(std::string_view value, PopularityFilter& filter)
{
    if (value == "any") {
        filter.Band = RankBand::Any;
    } else if (value == "never") {
        filter.Band = RankBand::NeverTop1000;
    } else if (value == "none") {
        filter.Band = RankBand::NoRecords;
    } else if (value.starts_with(kTopPrefix)) {
        filter.Band = RankBand::Top;
        filter.TopCount = TopCountOf(value, kTopPrefix);
    } else if (value.starts_with(kOutsidePrefix)) {
        filter.Band = RankBand::OutsideTop;
        filter.TopCount = TopCountOf(value, kOutsidePrefix);
    } else {
        throw WrongRank(value);
    }
}

Trend ParseTrend(std::string_view value)
{
    if (value == "any")
        return Trend::Any;
    if (value == "rising")
        return Trend::Rising;
    if (value == "falling")
        return Trend::Falling;
    if (value == "steady")
        return Trend::Steady;
    throw UsageError(Concat({"option \"--trend\" needs any, rising, falling or steady, not ", Quoted(value)}));
}

ResultOrder ParseOrder(std::string_view value)
{
    if (value == "name")
        return ResultOrder::Name;
    if (value == "births")
        return ResultOrder::Births;
    if (value == "rise")
        return ResultOrder::Rise;
    throw UsageError(Concat({"option \"--order\" needs name, births or rise, not ", Quoted(value)}));
}

} // namespace

bool PopularityChoices::Read(const GivenOption& option)
{
    if (option.Name == "--rank")
        ReadRank(option.Value, filter_);
    else if (option.Name == "--year")
        filter_.Year = ParseYear(option.Name, option.Value);
    else if (option.Name == "--trend")
        filter_.Direction = ParseTrend(option.Value);
    else if (option.Name == "--span")
        spanText_ = option.Value;
    else if (option.Name == "--order")
        filter_.Order = ParseOrder(option.Value);
    else
        return false;
    return true;
}

PopularityFilter PopularityChoices::Filter() const
{
    PopularityFilter filter = filter_;
    // A view that was never assigned has null data, which tells "no --span" from a span that was
    // given. The text is viewed, not copied, so the arguments must outlive this object.
    if (spanText_.data() != nullptr)
        filter.Span = ParseSpan("--span", spanText_, FilterYear(filter));
    return filter;
}

int ParseSpan(std::string_view option, std::string_view value, int year)
{
    // With records from 1880, the year 1990 allows spans of 1 to 110. For 1880 itself the
    // difference is 0, and max keeps the range from turning into 1 to 0.
    return ParseNumberInRange(option, value, 1, std::max(1, year - PopularityFirstYear()));
}

} // namespace tamsel::cli
