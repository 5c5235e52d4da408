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

inline std::string Utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace tamsel
