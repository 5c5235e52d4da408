#pragma once

#include "core/name_entry.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace tamsel {

constexpr int kLetterCount = 26;

// Every entry of the dictionary in table order: table A, then B, ... Z.
// Made at first use: 2.5 MB that most starts never need.
std::span<const NameEntry> AllEntries() noexcept;

// How many entries the dictionary holds, without making them.
std::size_t EntryCount() noexcept;

// The table of one letter (0 for A ... 25 for Z).
std::span<const NameEntry> NameTable(int letter) noexcept;

// 0..25 for a-z or A-Z, nothing for any other byte.
std::optional<int> LetterIndexOf(char c) noexcept;

// The names of one letter's table in table order: position i of the list is
// entry i of the table. A view over the constant tables, valid for the run.
class LetterList {
public:
    explicit LetterList(int letter) noexcept;

    std::size_t size() const noexcept { return table_.size(); }
    std::string_view operator[](std::size_t position) const noexcept { return table_[position].Name; }

    // Position of the first name equal to `text` without regard to letter
    // case, or -1.
    int IndexOf(std::string_view text) const;

private:
    int letter_;
    std::span<const NameEntry> table_;
};

// The entry a shown name stands for: the letter list chosen by its lowered
// first character, searched with IndexOf. Nothing when the first character
// is no letter or the name is not in that list.
const NameEntry* FindEntryOfName(std::string_view shownName);

} // namespace tamsel
