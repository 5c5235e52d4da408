/*
 * Formats a count between brackets; zero gives "[ 0 ]".
 */
#include "core/count_caption.h"

namespace tamsel {

std::string CountCaption(std::size_t count)
{
    return "[ " + std::to_string(count) + " ]";
}

} // namespace tamsel
