#pragma once

#include "core/name_data.h"

#include <cstddef>
#include <string_view>

// The build-time lowered copy of a name, by entry number.
namespace tamsel::data {

inline std::string_view LoweredName(std::size_t number) noexcept
{
    return {kLoweredNames + kLoweredNameOffset[number],
            kLoweredNameOffset[number + 1] - kLoweredNameOffset[number] - 1};
}

} // namespace tamsel::data
