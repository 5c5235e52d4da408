/*
 * Changes the flags in place; only tag 2 depends on their old values.
 */
#include "core/search_options.h"

namespace tamsel {

void ApplyCategoryTag(std::array<bool, kCategoryCount>& categoryOn, int tag)
{
    for (bool& on : categoryOn)
        on = tag == 0 ? false : tag == 2 ? !on : true;
}

} // namespace tamsel
