#pragma once

#include "core/search_options.h"

#include <string_view>
#include <vector>

namespace tamsel {

enum class SearchMethod { Exact, Related, Contain, SoundsLike };

// A search text equal to this lists every name of the dictionary, unfiltered.
constexpr std::string_view kListEverythingCode = "470356-804467";

// The names a search finds, in the order the result list shows them: name
// order (core/name_order.h), equal texts kept.
//   Exact      - the name begins with the text (letter case aside)
//   Related    - the name contains the text
//   Contain    - the meaning contains the text
//   SoundsLike - the name sounds like the text; nearest first rather than
//                in name order (core/sounds_like.h)
// With the list-everything code, every name follows in name order.
// Only entries that pass the options' gender and origin filter are found;
// the popularity filter (core/popularity_filter.h) narrows the method's
// names and those of the list-everything code alike, and its order, other
// than by name, puts the most given or fastest rising first.
std::vector<std::string_view> Search(std::string_view text, SearchMethod method, const SearchOptions& options);

} // namespace tamsel
