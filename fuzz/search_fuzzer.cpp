// Any text, any method, any options: the search must answer and keep its
// result in list order.
#include "core/search.h"
#include "core/text_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    using namespace tamsel;
    const auto method = static_cast<SearchMethod>(data[0] % 3);
    SearchOptions options;
    options.BoyOn = data[1] & 1;
    options.GirlOn = data[1] & 2;
    options.BoyGirlOn = data[1] & 4;
    for (std::size_t i = 0; i < options.CategoryOn.size(); ++i)
        options.CategoryOn[i] = ((data[2] + i) % 5) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
    const auto names = Search(text, method, options);
    if (!std::ranges::is_sorted(names, LessNoCase{}))
        std::abort();
    return 0;
}
