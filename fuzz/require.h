#pragma once

#include <cstdlib>

namespace tamsel::fuzz {

// Stops the run as a crash when a property of the code under test does not
// hold, so that libFuzzer reports it with the input that broke it.
inline void Require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace tamsel::fuzz
