#pragma once

#include "core/atomic_file.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

// Replaces the file, as WriteFileAtomically does, with each line followed by
// CR LF.
FileError WriteLinesCrLf(const std::string& path, std::span<const std::string_view> lines);
FileError WriteLinesCrLf(const std::string& path, std::span<const std::string> lines);

// Calls `use` with each line of `text`, split at CR LF, lone LF or lone CR;
// the last line needs no line end, and a final line end adds no empty line.
template <typename Use> void ForEachLine(std::string_view text, Use use)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        use(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        use(text.substr(start));
}

// The lines of `text`, as ForEachLine splits them.
std::vector<std::string> SplitLines(std::string_view text);

struct FileContent {
    std::string Bytes;
    FileError Error;
};

// Reads a whole file. Files over `limit` bytes are refused with an error, and
// so is anything that is not an ordinary file: it is opened without waiting,
// so a named pipe or a device cannot hold the caller up.
FileContent ReadWholeFile(const std::string& path, std::size_t limit);

} // namespace tamsel
