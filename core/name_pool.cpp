#include "core/name_pool.h"

#include "core/utf8_path.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace tamsel {
namespace fs = std::filesystem;
namespace {

bool IsBlankLine(std::string_view line)
{
    return std::ranges::all_of(line, IsBlankOrControl);
}

// Where the line of `text` that starts at `start` ends: at its CR or LF, or
// at the end of `text`. A plain loop: lines are short, and find_first_of
// looks each byte up in its set with a call of its own.
std::size_t LineEnd(std::string_view text, std::size_t start)
{
    const auto end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                                  [](char c) { return c == '\r' || c == '\n'; });
    return static_cast<std::size_t>(end - text.begin());
}

// The line that starts at `start`, cut to kMaxNameBytes; only that much of
// the text is looked at, however long the line.
std::string_view NameLineAt(std::string_view text, std::size_t start)
{
    const std::string_view line = text.substr(start, kMaxNameBytes);
    return line.substr(0, LineEnd(line, 0));
}

// Calls `use` with the offset of each name line of `text`: its lines at
// CR LF, LF or CR, blank ones left out.
template <typename Use> void ForEachNameStart(std::string_view text, Use use)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = LineEnd(text, start);
        if (!IsBlankLine(text.substr(start, std::min(end - start, kMaxNameBytes))))
            use(start);
        const bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
}

bool ComesBefore(std::string_view a, std::string_view b)
{
    return ComparePoolNames(a, b) < 0;
}

template <typename Pool>
std::vector<std::string> DrawFrom(const Pool& pool, std::size_t size, int count, RandomSource& random)
{
    std::vector<std::string> drawn;
    if (size == 0)
        return drawn;
    random.Reseed();
    for (int i = 0; i < count; ++i)
        drawn.emplace_back(pool[random.Below(size)]);
    std::ranges::stable_sort(drawn, ComesBefore);
    return drawn;
}

} // namespace

PoolNames::PoolNames(std::vector<std::string> texts)
{
    std::size_t count = 0;
    for (std::string& text : texts) {
        const std::size_t mark = text.size() - WithoutByteOrderMark(text).size();
        text.erase(0, mark);
        ForEachNameStart(text, [&count](std::size_t) { ++count; });
        texts_.push_back(std::make_unique<const std::string>(std::move(text)));
    }
    // Counted first, so that the offsets are allocated once and exactly.
    starts_.reserve(count);
    for (const auto& text : texts_) {
        firstNameOf_.push_back(starts_.size());
        ForEachNameStart(*text, [this](std::size_t start) { starts_.push_back(static_cast<std::uint32_t>(start)); });
    }
    TrimEnds();
}

std::string_view PoolNames::LineAt(std::size_t i) const
{
    const auto text = std::ranges::upper_bound(firstNameOf_, i) - firstNameOf_.begin() - 1;
    return NameLineAt(*texts_[static_cast<std::size_t>(text)], starts_[i]);
}

std::string_view PoolNames::operator[](std::size_t i) const
{
    if (i == last_.Index)
        return last_.Name;
    if (i == first_.Index)
        return first_.Name;
    return LineAt(i);
}

// Only the ends of the pool were it sorted, equal names in reading order (the
// first of the smallest names and the last of the largest) are trimmed, so
// the pool needs no sort: a draw picks every name as often in any order, and
// the drawn names are sorted anyway.
void PoolNames::TrimEnds()
{
    if (empty())
        return;
    std::size_t first = 0;
    std::size_t last = 0;
    std::string_view firstLine = LineAt(0);
    std::string_view lastLine = firstLine;
    std::size_t i = 0;
    // Text by text, so that no name looks its text up again.
    for (std::size_t text = 0; text < texts_.size(); ++text) {
        const std::size_t end = text + 1 < firstNameOf_.size() ? firstNameOf_[text + 1] : starts_.size();
        for (; i < end; ++i) {
            const std::string_view name = NameLineAt(*texts_[text], starts_[i]);
            if (ComesBefore(name, firstLine)) {
                first = i;
                firstLine = name;
            }
            if (!ComesBefore(name, lastLine)) {
                last = i;
                lastLine = name;
            }
        }
    }
    std::string_view firstName = firstLine;
    firstName.remove_prefix(
        static_cast<std::size_t>(std::ranges::find_if_not(firstName, IsBlankOrControl) - firstName.begin()));
    first_ = {first, firstName};
    std::string_view lastName = first == last ? firstName : lastLine;
    while (IsBlankOrControl(lastName.back()))
        lastName.remove_suffix(1);
    last_ = {last, lastName};
}

NamePool BuildNamePool(const std::string& folder, std::span<const CategoryFile> files)
{
    std::vector<NameList> lists;
    for (const CategoryFile& file : files)
        lists.push_back({std::string(TrimBlankAndControl(folder)), file});
    return BuildNamePool(lists);
}

NamePool BuildNamePool(std::span<const NameList> lists)
{
    std::vector<std::string> texts;
    for (const NameList& list : lists) {
        const std::string path = list.Path();
        std::error_code error;
        const fs::file_status status = fs::status(PathFromUtf8(path), error);
        if (!fs::exists(status) || fs::is_directory(status))
            continue;
        FileContent content = ReadWholeFile(path, kMaxNameListBytes);
        if (content.Error)
            return {{}, content.Error};
        texts.push_back(std::move(content.Bytes));
    }
    return {PoolNames(std::move(texts)), std::nullopt};
}

std::vector<std::string> DrawFromPool(std::span<const std::string_view> pool, int count, RandomSource& random)
{
    return DrawFrom(pool, pool.size(), count, random);
}

std::vector<std::string> DrawFromPool(const PoolNames& pool, int count, RandomSource& random)
{
    return DrawFrom(pool, pool.size(), count, random);
}

} // namespace tamsel
