// Any two version texts: the comparison answers and is never both ways.
#include "core/version_compare.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('\n');
    const std::string_view current = text.substr(0, split);
    const std::string_view latest = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
    if (tamsel::IsNewer(current, latest) && tamsel::IsNewer(latest, current))
        std::abort();
    if (tamsel::IsNewer(current, current))
        std::abort();
    return 0;
}
