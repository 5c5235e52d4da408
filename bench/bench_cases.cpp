/*
 * Joins family and label with a slash: "Exact" and "short" give "Exact/short".
 */
#include "bench/bench_cases.h"

namespace tamsel::bench {

std::string BenchmarkName(std::string_view family, std::string_view label)
{
    std::string name(family);
    name += '/';
    name += label;
    return name;
}

} // namespace tamsel::bench
