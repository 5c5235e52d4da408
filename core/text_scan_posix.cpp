/*
 * Searches with memmem and turns its pointer into an offset.
 */
#include "core/text_scan.h"

#include <cstring>

namespace tamsel {

std::size_t FindLongText(std::string_view texts, std::string_view text, std::size_t from)
{
    // Otherwise the unsigned remaining length below would wrap to a huge value.
    if (from > texts.size())
        return std::string_view::npos;
    const void* hit = memmem(texts.data() + from, texts.size() - from, text.data(), text.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - texts.data()) : std::string_view::npos;
}

} // namespace tamsel
