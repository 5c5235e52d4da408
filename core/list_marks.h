#pragma once

#include "core/name_data.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tamsel {

// The name at a position of the list order (data::kListOrder).
inline std::string_view NameAtListPosition(std::uint32_t position) noexcept
{
    return {data::kEntryTexts + data::kListNameAt[position], data::kListNameLength[position]};
}

// One mark per position of the list order. Entries found in any order and
// marked at their list position come out sorted by a walk over the marks,
// which costs far less than a sort.
class ListMarks {
public:
    ListMarks() : words_((data::kEntryCount + kBits - 1) / kBits) {}

    void Mark(std::uint32_t position)
    {
        Word& word = words_[position / kBits];
        const Word bit = Word{1} << (position % kBits);
        count_ += (word & bit) == 0;
        word |= bit;
    }

    bool IsMarked(std::uint32_t position) const { return (words_[position / kBits] >> (position % kBits)) & 1; }
    std::size_t Count() const { return count_; }

    // Calls `visit` with each marked position, in list order.
    template <typename Visit> void ForEachMarked(Visit visit) const
    {
        for (std::size_t index = 0; index < words_.size(); ++index) {
            for (Word word = words_[index]; word != 0; word &= word - 1)
                visit(static_cast<std::uint32_t>(index * kBits + static_cast<std::size_t>(std::countr_zero(word))));
        }
    }

private:
    using Word = std::uint64_t;
    static constexpr std::size_t kBits = 64;

    std::vector<Word> words_;
    std::size_t count_ = 0;
};

} // namespace tamsel
