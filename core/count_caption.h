#pragma once

#include <cstddef>
#include <string>

namespace tamsel {

// The result count as the count label shows it: "[ 12 ]".
std::string CountCaption(std::size_t count);

} // namespace tamsel
