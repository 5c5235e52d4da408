// Any name-list file: its lines make a pool that keeps every name line,
// starts and ends with a trimmed name, keeps the lines between in sorted
// order as they were, and draws only its own names.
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

void CheckSize(const std::vector<std::string>& pool, const std::vector<std::string>& lines)
{
    const auto nameLines = static_cast<std::size_t>(std::ranges::count_if(lines, std::not_fn(IsBlankLine)));
    Require(pool.empty() == (nameLines == 0));
    Require(nameLines <= pool.size() && pool.size() <= lines.size());
}

void CheckEnds(const std::vector<std::string>& pool)
{
    if (pool.empty())
        return;
    Require(!IsBlankOrControl(pool.front().front()) && !IsBlankOrControl(pool.back().back()));
    Require(!tamsel::TrimBlankAndControl(pool.front()).empty());
}

// Only the first and the last name are trimmed; the others stand as read.
void CheckMiddle(const std::vector<std::string>& pool, const std::vector<std::string>& lines)
{
    if (pool.size() < 3)
        return;
    const auto middle = std::span(pool).subspan(1, pool.size() - 2);
    Require(std::ranges::is_sorted(middle, tamsel::LessNoCase{}));
    std::vector<std::string> sortedLines = lines;
    std::ranges::sort(sortedLines);
    for (const std::string& name : middle)
        Require(std::ranges::binary_search(sortedLines, name));
}

void CheckDraws(const std::vector<std::string>& pool, std::uint32_t seed)
{
    tamsel::SeededRandomSource random(seed);
    const std::vector<std::string> drawn = tamsel::DrawFromPool(pool, 5, random);
    Require(drawn.size() == (pool.empty() ? 0u : 5u));
    Require(std::ranges::is_sorted(drawn, tamsel::LessNoCase{}));
    for (const std::string& name : drawn)
        Require(std::ranges::find(pool, name) != pool.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines =
        tamsel::NameLinesOf(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::string& line : lines)
        Require(line.size() <= tamsel::kMaxNameBytes);
    const std::vector<std::string> pool = tamsel::PoolFromLines(lines);
    CheckSize(pool, lines);
    CheckEnds(pool);
    CheckMiddle(pool, lines);
    CheckDraws(pool, static_cast<std::uint32_t>(size));
    return 0;
}
