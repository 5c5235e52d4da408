#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tamsel {

// The core keeps paths as UTF-8 text. std::filesystem reads a narrow string
// in the system's code page, which on Windows is not UTF-8: these two
// convert explicitly, the same way on every system.
inline std::filesystem::path PathFromUtf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// With '/' between folders on every system, as Qt writes paths too;
// Windows takes either separator.
inline std::string Utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

} // namespace tamsel
