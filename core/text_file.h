#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

// Outcome of a file operation: empty on success, otherwise the message to
// show, naming the file and the system's reason.
using FileError = std::optional<std::string>;

// Creates or replaces the file and writes each line followed by CR LF.
FileError WriteLinesCrLf(const std::string& path, std::span<const std::string_view> lines);
FileError WriteLinesCrLf(const std::string& path, std::span<const std::string> lines);

// Splits text into lines at CR LF, lone LF or lone CR; the last line needs
// no line end, and a final line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

struct FileContent {
    std::string Bytes;
    FileError Error;
};

// Reads a whole file. Files over `limit` bytes are refused with an error.
FileContent ReadWholeFile(const std::string& path, std::size_t limit);

} // namespace tamsel
