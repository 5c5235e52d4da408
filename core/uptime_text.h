#pragma once

#include <cstdint>
#include <string>

namespace tamsel {

// "D Day(s) H Hour(s) M Minute(s) S Second(s)" for a count of milliseconds;
// the milliseconds left over are dropped. The count is 64-bit, so an uptime
// past 49.7 days keeps counting.
std::string UptimeText(std::uint64_t milliseconds);

} // namespace tamsel
