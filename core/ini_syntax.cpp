/*
 * Decides whether INI text is well formed and reads settings files through that test. Control
 * bytes are looked for across the whole text first, then each line is trimmed and judged by its
 * first character or its equals sign. The file reader hands back bytes that pass, and an error in
 * place of those that fail.
 */
#include "core/ini_syntax.h"

#include "core/text_rules.h"

#include <algorithm>
#include <filesystem>

namespace tamsel {
namespace {

bool IsControlByte(char c)
{
    // Plain char may be signed, so without the cast a UTF-8 byte such as 0xC3 could be negative
    // and pass for a value below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
}

std::string_view Trimmed(std::string_view line)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    return line;
}

bool IsWellFormedLine(std::string_view line)
{
    if (line.empty() || line.front() == ';' || line.front() == '#')
        return true;
    if (line.front() == '[')
        return line.size() > 2 && line.back() == ']';
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos && !Trimmed(line.substr(0, equals)).empty();
}

} // namespace

bool IsWellFormedIni(std::string_view text)
{
    if (std::any_of(text.begin(), text.end(), IsControlByte))
        return false;
    // Carries the backslash rule from one line to the next: after "list=a\" the line "b" is
    // accepted although it has no equals sign. A continuation that itself ends in a backslash
    // extends the run.
    bool continued = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(std::min(text.find_first_not_of("\r\n", end), text.size()));
        if (!continued && !IsWellFormedLine(line))
            return false;
        continued = !line.empty() && line.back() == '\\';
    }
    return true;
}

FileContent ReadSettingsFile(const std::string& path, std::size_t limit)
{
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
        return {};
    FileContent content = ReadWholeFile(path, limit);
    if (!content.Error)
        content.Bytes.erase(0, content.Bytes.size() - WithoutByteOrderMark(content.Bytes).size());
    // Assigning the whole struct clears the bytes too, so rejected text is not returned beside the
    // error.
    if (!content.Error && !IsWellFormedIni(content.Bytes))
        content = {{}, "Cannot read file \"" + path + "\". It is not a settings file."};
    return content;
}

} // namespace tamsel
