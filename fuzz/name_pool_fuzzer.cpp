// Any name-list file: its pool holds the names a sorted, trimmed text of its
// lines would give (every name line, no blank one, only the two ends
// trimmed), and draws only its own names, sorted.
#include "core/name_pool.h"
#include "core/text_file.h"
#include "core/text_rules.h"
#include "require.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tamsel::fuzz::Require;

bool ComesBefore(std::string_view a, std::string_view b)
{
    return tamsel::ComparePoolNames(a, b) < 0;
}

bool IsBlankLine(std::string_view line)
{
    return std::ranges::all_of(line, tamsel::IsBlankOrControl);
}

// The pool the plain way: cut lines without the blank ones, stably sorted,
// the first trimmed at its start and the last at its end.
std::vector<std::string> ReferencePool(std::string_view bytes)
{
    std::vector<std::string> names;
    for (std::string& line : tamsel::SplitLines(tamsel::WithoutByteOrderMark(bytes))) {
        line.resize(std::min(line.size(), tamsel::kMaxNameBytes));
        if (!IsBlankLine(line))
            names.push_back(std::move(line));
    }
    std::ranges::stable_sort(names, ComesBefore);
    if (!names.empty()) {
        names.front() = std::string(tamsel::TrimBlankAndControl(names.front() + "x"));
        names.front().pop_back();
        while (tamsel::IsBlankOrControl(names.back().back()))
            names.back().pop_back();
    }
    std::ranges::sort(names);
    return names;
}

void CheckDraws(const tamsel::PoolNames& pool, std::uint32_t seed)
{
    tamsel::SeededRandomSource random(seed);
    const std::vector<std::string> drawn = tamsel::DrawFromPool(pool, 5, random);
    Require(drawn.size() == (pool.empty() ? 0u : 5u));
    Require(std::ranges::is_sorted(drawn, ComesBefore));
    for (const std::string& name : drawn)
        Require(std::ranges::find(pool, std::string_view(name)) != pool.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tamsel::PoolNames pool(std::vector<std::string>{std::string(bytes)});
    std::vector<std::string> names(pool.begin(), pool.end());
    std::ranges::sort(names);
    Require(names == ReferencePool(bytes));
    CheckDraws(pool, static_cast<std::uint32_t>(size));
    return 0;
}
