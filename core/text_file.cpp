/*
 * Writes lists of lines as CR LF text and reads whole files under a size limit. Both writers join
 * the lines in memory first, so the atomic write gets the full content in one piece. The reader
 * stops at the first failure and returns its message with no bytes.
 */
#include "core/text_file.h"

#include "core/file_system.h"

namespace tamsel {
namespace {

template <typename Text> std::string JoinedWithCrLf(std::span<const Text> lines)
{
    std::size_t size = 0;
    // Two more bytes per line for CR LF: "ab" and "" need 4 + 2 = 6, so the appends below never
    // have to reallocate.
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

std::string CannotRead(const std::string& path, std::string_view reason)
{
    return "Cannot read file \"" + path + "\". " + std::string(reason);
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
    return WriteFileAtomically(path, JoinedWithCrLf(lines));
}

FileError WriteLinesCrLf(const std::string& path, std::span<const std::string> lines)
{
    return WriteFileAtomically(path, JoinedWithCrLf(lines));
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    // The views point into the caller's text; emplace_back copies each one, so the result may
    // outlive it.
    ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

FileContent ReadWholeFile(const std::string& path, std::size_t limit)
{
    os::OpenedFile file = os::OpenForReading(path);
    if (file.Error)
        return {{}, CannotOpen(path, *file.Error)};
    if (file.NotOrdinary)
        return {{}, CannotOpen(path, kNotAnOrdinaryFile)};
    if (file.Size > limit)
        return {{}, TooLarge(path, limit)};
    FileContent content;
    // Only a head start: a file that reports size 0 reserves nothing and passes the check above,
    // so the read needs the limit as well.
    content.Bytes.reserve(static_cast<std::size_t>(file.Size));
    bool tooLarge = false;
    if (const os::Failure error = file.File.ReadToEnd(limit, content.Bytes, tooLarge))
        return {{}, CannotRead(path, *error)};
    if (tooLarge)
        return {{}, TooLarge(path, limit)};
    return content;
}

} // namespace tamsel
