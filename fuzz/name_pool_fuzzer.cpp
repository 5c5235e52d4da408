// Any name-list file: its lines make a pool that keeps every name line and
// no blank one, starts and ends with a trimmed name, keeps the lines between
// in sorted order as they were, and draws only its own names.
#include "core/name_pool.h"
#include "core/text_file.h"
#include "core/text_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tamsel::IsBlankOrControl;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

bool IsBlankLine(std::string_view line)
{
    return std::ranges::all_of(line, IsBlankOrControl);
}

// The lines of the file as the pool reads them: cut to kMaxNameBytes.
std::vector<std::string> CutLinesOf(std::string_view bytes)
{
    std::vector<std::string> lines = tamsel::SplitLines(bytes);
    for (std::string& line : lines)
        line.resize(std::min(line.size(), tamsel::kMaxNameBytes));
    return lines;
}

void CheckSize(const tamsel::PoolNames& pool, const std::vector<std::string>& lines)
{
    const auto nameLines = static_cast<std::size_t>(std::ranges::count_if(lines, std::not_fn(IsBlankLine)));
    Require(pool.size() == nameLines);
    for (std::string_view name : pool)
        Require(name.size() <= tamsel::kMaxNameBytes && !IsBlankLine(name));
}

void CheckEnds(const tamsel::PoolNames& pool)
{
    if (pool.empty())
        return;
    Require(!IsBlankOrControl(pool.front().front()) && !IsBlankOrControl(pool.back().back()));
    Require(!tamsel::TrimBlankAndControl(pool.front()).empty());
}

// Only the first and the last name are trimmed; the others stand as read.
void CheckMiddle(const tamsel::PoolNames& pool, const std::vector<std::string>& lines)
{
    if (pool.size() < 3)
        return;
    const auto middle = pool.Names().subspan(1, pool.size() - 2);
    Require(std::ranges::is_sorted(middle, [](auto a, auto b) { return tamsel::ComparePoolNames(a, b) < 0; }));
    std::vector<std::string_view> sortedLines(lines.begin(), lines.end());
    std::ranges::sort(sortedLines);
    for (std::string_view name : middle)
        Require(std::ranges::binary_search(sortedLines, name));
}

void CheckDraws(const tamsel::PoolNames& pool, std::uint32_t seed)
{
    tamsel::SeededRandomSource random(seed);
    const std::vector<std::string> drawn = tamsel::DrawFromPool(pool, 5, random);
    Require(drawn.size() == (pool.empty() ? 0u : 5u));
    Require(std::ranges::is_sorted(drawn, tamsel::LessNoCase{}));
    for (const std::string& name : drawn)
        Require(std::ranges::find(pool, std::string_view(name)) != pool.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = CutLinesOf(bytes);
    const tamsel::PoolNames pool(std::vector<std::string>{std::string(bytes)});
    CheckSize(pool, lines);
    CheckEnds(pool);
    CheckMiddle(pool, lines);
    CheckDraws(pool, static_cast<std::uint32_t>(size));
    return 0;
}
