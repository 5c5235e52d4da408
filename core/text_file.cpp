#include "core/text_file.h"

#include "core/file_descriptor.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamsel {
namespace {

template <typename Text> std::string JoinedWithCrLf(std::span<const Text> lines)
{
    std::size_t size = 0;
    for (std::string_view line : lines)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (std::string_view line : lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

std::string CannotOpen(const std::string& path, std::string_view reason)
{
    return "Cannot open file \"" + path + "\". " + std::string(reason);
}

std::string CannotRead(const std::string& path, int error)
{
    return "Cannot read file \"" + path + "\". " + std::strerror(error);
}

// Sizes are checked before and while reading: files such as those of /proc
// report no size.
std::string TooLarge(const std::string& path, std::size_t limit)
{
    return "Cannot read file \"" + path + "\". The file is larger than " + std::to_string(limit) + " bytes.";
}

// Reads to the end; 0, or the errno of the failed read. `tooLarge` is set,
// and reading stops, once the bytes would pass `limit`.
int ReadToEnd(int fd, std::size_t limit, std::string& bytes, bool& tooLarge)
{
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0 ? 0 : errno;
        tooLarge = bytes.size() + static_cast<std::size_t>(got) > limit;
        if (tooLarge)
            return 0;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

} // namespace

FileError WriteLinesCrLf(const std::string& path, std::span<const std::string_view> lines)
{
    return WriteFileAtomically(path, JoinedWithCrLf(lines));
}

FileError WriteLinesCrLf(const std::string& path, std::span<const std::string> lines)
{
    return WriteFileAtomically(path, JoinedWithCrLf(lines));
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
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.IsOpen())
        return {{}, CannotOpen(path, std::strerror(errno))};
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return {{}, CannotOpen(path, std::strerror(errno))};
    if (!S_ISREG(status.st_mode))
        return {{}, CannotOpen(path, kNotAnOrdinaryFile)};
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > limit)
        return {{}, TooLarge(path, limit)};
    FileContent content;
    content.Bytes.reserve(size);
    bool tooLarge = false;
    if (const int error = ReadToEnd(file.Get(), limit, content.Bytes, tooLarge))
        return {{}, CannotRead(path, error)};
    if (tooLarge)
        return {{}, TooLarge(path, limit)};
    return content;
}

} // namespace tamsel
