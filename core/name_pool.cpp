#include "core/name_pool.h"

#include "core/text_rules.h"

#include <algorithm>
#include <filesystem>

namespace tamsel {
namespace fs = std::filesystem;
namespace {

bool MatchesMask(std::string_view name, std::string_view mask)
{
    if (mask.empty())
        return name.empty();
    if (mask.front() == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (MatchesMask(name.substr(skip), mask.substr(1)))
                return true;
        }
        return false;
    }
    if (name.empty())
        return false;
    if (mask.front() != '?' && LowerAscii(mask.front()) != LowerAscii(name.front()))
        return false;
    return MatchesMask(name.substr(1), mask.substr(1));
}

CategoryFile SplitExtension(const std::string& fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return {fileName, {}};
    return {fileName.substr(0, dot), fileName.substr(dot)};
}

bool IsBlankLine(std::string_view line)
{
    return std::ranges::all_of(line, IsBlankOrControl);
}

} // namespace

std::vector<CategoryFile> ListFiles(std::string_view folder, std::string_view mask)
{
    std::vector<CategoryFile> files;
    const std::string_view trimmed = TrimBlankAndControl(folder);
    if (trimmed.empty())
        return files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(trimmed), error)) {
        const std::string fileName = entry.path().filename().string();
        if (entry.is_regular_file(error) && MatchesMask(fileName, mask))
            files.push_back(SplitExtension(fileName));
    }
    std::ranges::stable_sort(files, LessNoCase{}, [](const CategoryFile& f) { return std::string_view(f.Name); });
    return files;
}

std::vector<std::string> NameLinesOf(std::string_view bytes)
{
    std::vector<std::string> lines = SplitLines(bytes);
    for (std::string& line : lines)
        line.resize(std::min(line.size(), kMaxNameBytes));
    return lines;
}

std::vector<std::string> PoolFromLines(std::vector<std::string> lines)
{
    std::ranges::stable_sort(lines, LessNoCase{});
    const auto first = std::ranges::find_if_not(lines, IsBlankLine);
    const auto last = std::find_if_not(lines.rbegin(), std::make_reverse_iterator(first), IsBlankLine).base();
    std::vector<std::string> pool(std::make_move_iterator(first), std::make_move_iterator(last));
    if (!pool.empty()) {
        std::string& firstName = pool.front();
        firstName.erase(firstName.begin(), std::ranges::find_if_not(firstName, IsBlankOrControl));
        std::string& lastName = pool.back();
        while (IsBlankOrControl(lastName.back()))
            lastName.pop_back();
    }
    return pool;
}

NamePool BuildNamePool(const std::string& folder, std::span<const CategoryFile> files)
{
    std::vector<std::string> lines;
    for (const CategoryFile& file : files) {
        const fs::path path = fs::path(TrimBlankAndControl(folder)) / file.FileName();
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (!fs::exists(status) || fs::is_directory(status))
            continue;
        if (!fs::is_regular_file(status))
            return {{}, "Cannot open file \"" + path.string() + "\". It is not an ordinary file."};
        FileContent content = ReadWholeFile(path.string(), kMaxNameListBytes);
        if (content.Error)
            return {{}, content.Error};
        std::vector<std::string> fileLines = NameLinesOf(content.Bytes);
        lines.insert(lines.end(), std::make_move_iterator(fileLines.begin()), std::make_move_iterator(fileLines.end()));
    }
    return {PoolFromLines(std::move(lines)), std::nullopt};
}

std::vector<std::string> DrawFromPool(std::span<const std::string> pool, int count, RandomSource& random)
{
    std::vector<std::string> drawn;
    if (pool.empty())
        return drawn;
    random.Reseed();
    for (int i = 0; i < count; ++i)
        drawn.push_back(pool[random.Below(pool.size())]);
    std::ranges::stable_sort(drawn, LessNoCase{});
    return drawn;
}

} // namespace tamsel
