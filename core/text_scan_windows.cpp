#include "core/text_scan.h"

namespace tamsel {

// The C runtime has no memmem.
std::size_t FindLongText(std::string_view texts, std::string_view text, std::size_t from)
{
    return FindTextByWords(texts, text, from);
}

} // namespace tamsel
