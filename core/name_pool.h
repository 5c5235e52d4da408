#pragma once

#include "core/category_files.h"
#include "core/name_order.h"
#include "core/random_source.h"
#include "core/text_file.h"
#include "core/text_rules.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

// Name-list files larger than this are refused rather than read.
constexpr std::size_t kMaxNameListBytes = 32u * 1024 * 1024;

// Longer lines are cut to this many bytes: no name is that long, and a file
// of one huge line would otherwise be copied whole into every draw.
constexpr std::size_t kMaxNameBytes = 255;

// The order of the names drawn, and the one that tells which names are the
// ends of a pool: the one place to change it.
inline int ComparePoolNames(std::string_view a, std::string_view b) noexcept
{
    return CompareNameOrder(a, b);
}

// The names of a pool in reading order, equal names kept. They are read from
// the bytes of the files, which the pool keeps; for each name it keeps only
// where the name starts (four bytes), so that a list of one-letter names
// costs at most three times its bytes, and moving a pool keeps its names
// valid. The pool is not sorted: a uniform draw picks each name as often in
// any order, and sorting millions of names would cost seconds.
class PoolNames {
public:
    class Iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const PoolNames* pool, std::size_t index) : pool_(pool), index_(index) {}
        std::string_view operator*() const { return (*pool_)[index_]; }
        Iterator& operator++()
        {
            ++index_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const PoolNames* pool_ = nullptr;
        std::size_t index_ = 0;
    };

    PoolNames() = default;

    // Each text is the content of one file, in reading order; a UTF-8
    // byte-order mark at its start is not part of its first name. Its lines
    // (at CR LF, LF or CR), each cut to kMaxNameBytes, are the names; lines
    // of nothing but blanks and control characters are left out. Then, as
    // when the whole text of the sorted lines is trimmed, the first name in
    // ComparePoolNames order (of equal ones, the first read) loses its
    // leading and the last (of equal ones, the last read) its trailing
    // blanks and control characters.
    explicit PoolNames(std::vector<std::string> texts);

    PoolNames(PoolNames&&) noexcept = default;
    PoolNames& operator=(PoolNames&&) noexcept = default;
    PoolNames(const PoolNames&) = delete;
    PoolNames& operator=(const PoolNames&) = delete;

    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    std::string_view operator[](std::size_t i) const;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    struct TrimmedName {
        std::size_t Index = SIZE_MAX;
        std::string_view Name;
    };

    std::string_view LineAt(std::size_t i) const;
    void TrimEnds();

    std::vector<std::unique_ptr<const std::string>> texts_;
    std::vector<std::uint32_t> starts_;    // each name's offset in its text
    std::vector<std::size_t> firstNameOf_; // the index of each text's first name
    TrimmedName first_;                    // the ends of the sorted pool, trimmed
    TrimmedName last_;
};

struct NamePool {
    PoolNames Names;
    FileError Error; // set when a file could not be read; Names is then empty
};

// Reads the lines of the given files of `folder` (trimmed as ListFiles
// trims it, each line cut to kMaxNameBytes) into a pool. Files that no
// longer exist are skipped; a file that exists but cannot be read stops the
// build with an error and an empty pool.
NamePool BuildNamePool(const std::string& folder, std::span<const CategoryFile> files);

// As above, each list read from its own folder.
NamePool BuildNamePool(std::span<const NameList> lists);

// Reseeds once, then draws `count` names uniformly from the pool (a name that
// stands k times is k times as likely); sorted by ComparePoolNames, equal
// ones in the order drawn. An empty pool draws nothing.
std::vector<std::string> DrawFromPool(std::span<const std::string_view> pool, int count, RandomSource& random);

std::vector<std::string> DrawFromPool(const PoolNames& pool, int count, RandomSource& random);

} // namespace tamsel
