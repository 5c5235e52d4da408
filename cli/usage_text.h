/*
 * Declares the command-line help texts. The extern gives the constants external linkage, so every
 * including file shares one definition instead of holding its own copy.
 */
#pragma once

#include <string_view>

namespace tamsel::cli {

extern const std::string_view kProgramUsage;
extern const std::string_view kSearchUsage;
extern const std::string_view kMeaningUsage;
extern const std::string_view kGenerateUsage;
extern const std::string_view kStatsUsage;
extern const std::string_view kFavouritesUsage;
extern const std::string_view kPopularityUsage;
extern const std::string_view kTopUsage;
extern const std::string_view kRisingUsage;
extern const std::string_view kFallingUsage;

} // namespace tamsel::cli
