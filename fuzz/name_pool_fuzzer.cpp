// Any name-list file: its lines make a pool whose first and last names are
// trimmed, and that draws only its own names.
#include "core/name_pool.h"
#include "core/text_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tamsel;
    const std::vector<std::string> pool =
        PoolFromLines(SplitLines(std::string_view(reinterpret_cast<const char*>(data), size)));
    if (!pool.empty() && (TrimBlankAndControl(pool.front()).empty() || TrimBlankAndControl(pool.back()).empty()))
        std::abort();
    if (!pool.empty() && (IsBlankOrControl(pool.front().front()) || IsBlankOrControl(pool.back().back())))
        std::abort();
    SeededRandomSource random(static_cast<std::uint32_t>(size));
    for (const std::string& name : DrawFromPool(pool, 5, random)) {
        if (std::ranges::find(pool, name) == pool.end())
            std::abort();
    }
    return 0;
}
