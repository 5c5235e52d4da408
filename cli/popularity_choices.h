#pragma once

#include "cli/command_line.h"

#include "core/popularity_filter.h"

#include <string_view>

namespace tamsel::cli {

// The popularity filter's options of "search": --rank, --year, --trend,
// --span and --order, read in the order given. Any other option is left to
// the caller. Throws UsageError for a wrong value.
class PopularityChoices {
public:
    // Whether `option` was one of them.
    bool Read(const GivenOption& option);
    // The filter they make; the span is checked against the year here, since
    // either may come first.
    PopularityFilter Filter() const;

private:
    PopularityFilter filter_;
    std::string_view spanText_; // as given, for the message
};

// "--span" N for a span that ends in `year`: 1 to the years back to 1880.
int ParseSpan(std::string_view option, std::string_view value, int year);

} // namespace tamsel::cli
