#include "core/name_pool.h"

#include <algorithm>
#include <filesystem>
#include <functional>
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

// Where a name was read: its text's place in reading order, then its place
// in that text. Equal names keep this order when sorted.
class ReadingOrder {
public:
    explicit ReadingOrder(const std::vector<std::unique_ptr<const std::string>>& texts)
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            starts_.emplace_back(texts[i]->data(), i);
        std::ranges::sort(starts_, std::less<const char*>{}, &Start::first);
    }

    std::pair<std::size_t, const char*> Of(std::string_view name) const
    {
        const auto after = std::ranges::upper_bound(starts_, name.data(), std::less<const char*>{}, &Start::first);
        return {std::prev(after)->second, name.data()};
    }

private:
    using Start = std::pair<const char*, std::size_t>;
    std::vector<Start> starts_;
};

void SortInReadingOrderOfEquals(std::vector<std::string_view>& names, const ReadingOrder& order)
{
    // An in-place sort with the reading order as the last key: a stable sort
    // would need room for half the names again.
    std::ranges::sort(names, [&order](std::string_view a, std::string_view b) {
        const int compared = ComparePoolNames(a, b);
        return compared != 0 ? compared < 0 : order.Of(a) < order.Of(b);
    });
}

void TrimEndsOfThePool(std::vector<std::string_view>& names)
{
    if (names.empty())
        return;
    std::string_view& first = names.front();
    first.remove_prefix(std::ranges::find_if_not(first, IsBlankOrControl) - first.begin());
    std::string_view& last = names.back();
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
    SortInReadingOrderOfEquals(names_, ReadingOrder(texts_));
    TrimEndsOfThePool(names_);
}

NamePool BuildNamePool(const std::string& folder, std::span<const CategoryFile> files)
{
    std::vector<std::string> texts;
    for (const CategoryFile& file : files) {
        const fs::path path = fs::path(TrimBlankAndControl(folder)) / file.FileName();
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (!fs::exists(status) || fs::is_directory(status))
            continue;
        FileContent content = ReadWholeFile(path.string(), kMaxNameListBytes);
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
    std::ranges::stable_sort(drawn, [](std::string_view a, std::string_view b) { return ComparePoolNames(a, b) < 0; });
    return drawn;
}

} // namespace tamsel
