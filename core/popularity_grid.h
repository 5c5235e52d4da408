#pragma once

// Every popularity record's births and ranks for every year, decoded once
// at first use from the tables of core/popularity_data.h, so that asking
// for one name, sex and year costs an array read. Births take 16 bits, the
// few above 65,534 in a side table; ranks are kept only for the records
// that ever had one.

#include "core/popularity_table.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tamsel {

class PopularityGrid {
public:
    // Built by the first call; the same grid afterwards.
    static const PopularityGrid& Get();

    std::size_t RecordCount() const noexcept { return records_.size(); }
    std::string_view NameOf(std::size_t record) const noexcept;
    Sex SexOf(std::size_t record) const noexcept { return records_[record].boy ? Sex::Boy : Sex::Girl; }

    long Births(std::size_t record, int year) const noexcept; // 0 outside its years
    int Rank(std::size_t record, int year) const noexcept;    // 0 when not ranked
    bool EverRanked(std::size_t record) const noexcept { return records_[record].rankAt != kNone; }

    // The record of a name (letter case aside) and sex.
    std::optional<std::size_t> Find(std::string_view name, Sex sex) const noexcept;
    // The first record whose name is not below `name`, letter case aside.
    // A `hint` below it (an earlier answer, when names are asked in order)
    // makes the search start there.
    std::size_t LowerBound(std::string_view name, std::size_t hint = 0) const noexcept;

    // Bytes the grid holds, for the benchmark.
    std::size_t MemoryBytes() const noexcept;

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr std::uint16_t kLargeBirths = 0xFFFF; // look in largeBirths_

    struct Record {
        std::uint32_t birthsAt; // first year's place in births_
        std::uint32_t rankAt;   // first year's place in ranks_, or kNone
        std::uint8_t firstYear; // years after the records' first year
        std::uint8_t years;
        bool boy;
    };

    PopularityGrid();
    void ReadShapes();
    int YearIndex(const Record& record, int year) const noexcept;

    std::vector<Record> records_;
    std::vector<std::uint16_t> births_;
    std::vector<std::uint16_t> ranks_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> largeBirths_; // by place in births_
};

} // namespace tamsel
