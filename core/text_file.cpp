#include "core/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace tamsel {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePointer = std::unique_ptr<std::FILE, FileCloser>;

std::string CannotCreate(const std::string& path, int error)
{
    return "Cannot create file \"" + path + "\". " + std::strerror(error);
}

template <typename Text> FileError WriteLines(const std::string& path, std::span<const Text> lines)
{
    std::FILE* raw = std::fopen(path.c_str(), "wb");
    if (!raw)
        return CannotCreate(path, errno);
    FilePointer file(raw);
    for (std::string_view line : lines) {
        if (std::fwrite(line.data(), 1, line.size(), raw) != line.size() || std::fwrite("\r\n", 1, 2, raw) != 2)
            return "Cannot write file \"" + path + "\". " + std::strerror(errno);
    }
    if (std::fclose(file.release()) != 0)
        return "Cannot write file \"" + path + "\". " + std::strerror(errno);
    return std::nullopt;
}

// Sizes are checked before and while reading: files such as those of /proc
// report no size.
std::string TooLarge(const std::string& path, std::size_t limit)
{
    return "Cannot read file \"" + path + "\". The file is larger than " + std::to_string(limit) + " bytes.";
}

} // namespace

FileError WriteLinesCrLf(const std::string& path, std::span<const std::string_view> lines)
{
    return WriteLines(path, lines);
}

FileError WriteLinesCrLf(const std::string& path, std::span<const std::string> lines)
{
    return WriteLines(path, lines);
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

FileContent ReadWholeFile(const std::string& path, std::size_t limit)
{
    std::FILE* raw = std::fopen(path.c_str(), "rb");
    if (!raw)
        return {{}, "Cannot open file \"" + path + "\". " + std::strerror(errno)};
    FilePointer file(raw);
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    if (!sizeError && size > limit)
        return {{}, TooLarge(path, limit)};
    FileContent content;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, raw)) > 0) {
        if (content.Bytes.size() + got > limit)
            return {{}, TooLarge(path, limit)};
        content.Bytes.append(buffer, got);
    }
    if (std::ferror(raw))
        return {{}, "Cannot read file \"" + path + "\". " + std::strerror(errno)};
    return content;
}

} // namespace tamsel
