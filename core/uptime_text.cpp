/*
 * Splits a millisecond count into days, hours, minutes and seconds.
 */
#include "core/uptime_text.h"

namespace tamsel {

std::string UptimeText(std::uint64_t milliseconds)
{
    constexpr std::uint64_t kDay = 86'400'000, kHour = 3'600'000, kMinute = 60'000, kSecond = 1'000;
    // Each remainder drops the larger units: 90,061,000 gives 1 of each.
    return std::to_string(milliseconds / kDay) + " Day(s) " + std::to_string(milliseconds % kDay / kHour) +
           " Hour(s) " + std::to_string(milliseconds % kHour / kMinute) + " Minute(s) " +
           std::to_string(milliseconds % kMinute / kSecond) + " Second(s)";
}

} // namespace tamsel
