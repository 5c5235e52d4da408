// Any meaning text: every styled range lies inside the view text.
#include "core/meaning_style.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tamsel;
    const std::string view = MeaningViewText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const StyledRange& range : MeaningStyle(view)) {
        if (range.Length == 0 || range.Start + range.Length > view.size())
            std::abort();
        if (DocumentPosition(view, range.Start + range.Length) > view.size())
            std::abort();
    }
    return 0;
}
