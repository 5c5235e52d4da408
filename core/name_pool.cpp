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

// Calls `use` with each name line of `text`: its lines at CR LF, LF or CR,
// cut to kMaxNameBytes, blank ones left out.
template <typename Use> void ForEachNameLine(std::string_view text, Use use)
{
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, std::min(end, kMaxNameBytes));
        if (!IsBlankLine(line))
            use(line);
        const bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        text.remove_prefix(std::min(text.size(), end + (crLf ? 2 : 1)));
    }
}

bool ComesBefore(std::string_view a, std::string_view b)
{
    return ComparePoolNames(a, b) < 0;
}

// The ends of the pool were it sorted, equal names in reading order: the
// first of the smallest names and the last of the largest. Only they are
// trimmed, so the pool needs no sort: a draw picks every name as often in
// any order, and the drawn names are sorted anyway.
std::pair<std::size_t, std::size_t> EndsOfTheSortedPool(std::span<const std::string_view> names)
{
    std::size_t first = 0;
    std::size_t last = 0;
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (ComesBefore(names[i], names[first]))
            first = i;
        if (!ComesBefore(names[i], names[last]))
            last = i;
    }
    return {first, last};
}

void TrimEndsOfThePool(std::vector<std::string_view>& names)
{
    if (names.empty())
        return;
    const auto [firstIndex, lastIndex] = EndsOfTheSortedPool(names);
    std::string_view& first = names[firstIndex];
    first.remove_prefix(static_cast<std::size_t>(std::ranges::find_if_not(first, IsBlankOrControl) - first.begin()));
    std::string_view& last = names[lastIndex];
    while (IsBlankOrControl(last.back()))
        last.remove_suffix(1);
}

} // namespace

PoolNames::PoolNames(std::vector<std::string> texts)
{
    std::size_t count = 0;
    for (std::string& text : texts) {
        ForEachNameLine(text, [&count](std::string_view) { ++count; });
        texts_.push_back(std::make_unique<const std::string>(std::move(text)));
    }
    // Counted first, so that the views are allocated once and exactly.
    names_.reserve(count);
    for (const auto& text : texts_)
        ForEachNameLine(*text, [this](std::string_view line) { names_.push_back(line); });
    TrimEndsOfThePool(names_);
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
    std::vector<std::string> drawn;
    if (pool.empty())
        return drawn;
    random.Reseed();
    for (int i = 0; i < count; ++i)
        drawn.emplace_back(pool[random.Below(pool.size())]);
    std::ranges::stable_sort(drawn, ComesBefore);
    return drawn;
}

} // namespace tamsel
