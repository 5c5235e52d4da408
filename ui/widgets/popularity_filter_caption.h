#pragma once

#include "core/popularity_filter.h"

#include <QString>

namespace tamsel::ui {

// What a popularity filter and order ask, in a few words for the dictionary
// page ("Popularity: top 500 of 2024, rising over 10 years"); empty when
// they ask nothing.
QString PopularityFilterCaption(const PopularityFilter& filter);

} // namespace tamsel::ui
