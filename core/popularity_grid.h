#pragma once

// Every popularity record's births and ranks for every year, read in place
// from the generated tables of core/popularity_data.h: nothing is built, so
// asking for one name, sex and year costs an array read (and a search among
// the name's few ranked years for its rank).

#include "core/popularity_table.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tamsel {

class PopularityGrid {
public:
    static const PopularityGrid& Get();

    std::size_t RecordCount() const noexcept;
    std::string_view NameOf(std::size_t record) const noexcept;
    Sex SexOf(std::size_t record) const noexcept;

    int FirstYear(std::size_t record) const noexcept; // its first year with records
    int LastYear(std::size_t record) const noexcept;
    long Births(std::size_t record, int year) const noexcept; // 0 outside its years
    int Rank(std::size_t record, int year) const noexcept;    // 0 when not ranked
    bool EverRanked(std::size_t record) const noexcept;

    // The record of a name (letter case aside) and sex.
    std::optional<std::size_t> Find(std::string_view name, Sex sex) const noexcept;
    // The first record whose name is not below `name`, letter case aside.
    // A `hint` below it (an earlier answer, when names are asked in order)
    // makes the search start there.
    std::size_t LowerBound(std::string_view name, std::size_t hint = 0) const noexcept;

    // Bytes the tables take in the program, for the benchmark.
    std::size_t TableBytes() const noexcept;

private:
    PopularityGrid() = default;
};

} // namespace tamsel
