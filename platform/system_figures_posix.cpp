/*
 * Works out memory load, battery charge and uptime from Linux's text files and its boot clock. The
 * class methods pass their text or folder to free functions that do the arithmetic, so these can
 * be run on made-up input. A missing figure travels as an empty optional until a plain number
 * replaces it: 0 for memory, kNoBatteryFigure for the battery.
 */
#include "platform/system_figures_posix.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tamsel::platform {
namespace {

// A file that is missing or unreadable gives an empty line, so a supply without a "present" file
// still counts as present.
std::string FirstLineOf(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::optional<long long> NumberIn(std::string_view text)
{
    // from_chars does not skip leading blanks itself. It stops at the first character that is no
    // digit, so "   1234 kB" gives 1234.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    return value;
}

// The kB figure of one "Name:   1234 kB" line of /proc/meminfo.
std::optional<long long> MeminfoField(std::string_view meminfo, std::string_view name)
{
    for (std::size_t start = 0; start < meminfo.size();) {
        // A last line without a newline makes find return npos, which min turns into the end of
        // the text.
        const std::size_t end = std::min(meminfo.find('\n', start), meminfo.size());
        const std::string_view line = meminfo.substr(start, end - start);
        if (line.starts_with(name) && line.substr(name.size()).starts_with(':'))
            return NumberIn(line.substr(name.size() + 1));
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace

PosixSystemFigures::PosixSystemFigures(std::string meminfoFile, std::string powerSupplyFolder)
    : meminfoFile_(std::move(meminfoFile)), powerSupplyFolder_(std::move(powerSupplyFolder))
{
}

std::optional<int> MemoryLoadFromMeminfo(std::string_view meminfo)
{
    const auto total = MeminfoField(meminfo, "MemTotal");
    if (!total || *total <= 0)
        return std::nullopt;
    auto available = MeminfoField(meminfo, "MemAvailable");
    if (!available) {
        const auto free = MeminfoField(meminfo, "MemFree");
        // Without MemAvailable, free memory, buffers and cache together stand in for it; a field
        // that is missing counts as 0.
        available = free.value_or(0) + MeminfoField(meminfo, "Buffers").value_or(0) +
                    MeminfoField(meminfo, "Cached").value_or(0);
    }
    const long long used = std::clamp(*total - *available, 0LL, *total);
    // Adding half the total rounds to the nearest percent: 665 used of 1000 gives (66500 + 500) /
    // 1000 = 67.
    return static_cast<int>((used * 100 + *total / 2) / *total);
}

int BatteryChargeFromPowerSupply(const std::string& folder)
{
    std::error_code error;
    long long sum = 0;
    int batteries = 0;
    // When the folder cannot be opened, the error overload yields an end iterator and the loop
    // does not run.
    for (const auto& supply : std::filesystem::directory_iterator(folder, error)) {
        if (FirstLineOf(supply.path() / "type") != "Battery" || FirstLineOf(supply.path() / "present") == "0")
            continue;
        const auto capacity = NumberIn(FirstLineOf(supply.path() / "capacity"));
        if (!capacity)
            continue;
        sum += std::clamp(*capacity, 0LL, 100LL);
        ++batteries;
    }
    // The mean is rounded down: 50 and 75 give 62.
    return batteries == 0 ? kNoBatteryFigure : static_cast<int>(sum / batteries);
}

int PosixSystemFigures::MemoryLoadPercent()
{
    std::ifstream in(meminfoFile_);
    std::ostringstream text;
    text << in.rdbuf();
    return MemoryLoadFromMeminfo(text.str()).value_or(0);
}

int PosixSystemFigures::BatteryChargePercent()
{
    return BatteryChargeFromPowerSupply(powerSupplyFolder_);
}

std::uint64_t PosixSystemFigures::UptimeMilliseconds()
{
    // Boot time includes time spent suspended, as the system's tick count does.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
}

std::unique_ptr<SystemFigures> MakeSystemFigures()
{
    return std::make_unique<PosixSystemFigures>();
}

} // namespace tamsel::platform
