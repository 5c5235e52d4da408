/*
 * Looks up single values in INI text and loads settings files after checking their syntax. The
 * lookup is lenient: it walks the lines, remembers whether the wanted section is open and skips
 * what it cannot use. Loading is strict: it tests that the path exists, reads the bytes, drops the
 * mark and then validates, so the caller gets either usable text or an error. Neither path calls
 * the other, and no state outlives a call.
 */
#include "core/ini_file.h"

#include "core/text_rules.h"
#include "core/utf8_path.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace tamsel {
namespace {

bool IsControlByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
}

// The name of a "[section]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return TrimBlanks(line.substr(1, close - 1));
}

bool IsWellFormedLine(std::string_view line)
{
    if (line.empty() || line.front() == ';' || line.front() == '#')
        return true;
    // Stricter than SectionName: "[a] x" opens section "a" in a lookup but fails here, as does
    // "[]".
    if (line.front() == '[')
        return line.size() > 2 && line.back() == ']';
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos && !TrimBlanks(line.substr(0, equals)).empty();
}

} // namespace

std::string ReadIniString(std::string_view iniText, std::string_view section, std::string_view key,
                          std::string_view defaultValue)
{
    bool inSection = false;
    bool sectionSeen = false;
    for (const std::string& rawLine : SplitLines(WithoutByteOrderMark(iniText))) {
        const std::string_view line = TrimBlanks(rawLine);
        if (const auto name = SectionName(line)) {
            if (sectionSeen)
                break; // only the first section of that name counts
            inSection = EqualsNoCase(*name, TrimBlanks(section));
            sectionSeen = inSection;
            continue;
        }
        // The first equals sign splits the line, so "a=b=c" has key "a" and value "b=c". Lines
        // before the first header are skipped because inSection starts out false.
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos)
            continue;
        if (EqualsNoCase(TrimBlanks(line.substr(0, equals)), TrimBlanks(key)))
            return std::string(TrimBlanks(line.substr(equals + 1)));
    }
    return std::string(defaultValue);
}

bool IsWellFormedIni(std::string_view text)
{
    if (std::any_of(text.begin(), text.end(), IsControlByte))
        return false;
    bool continued = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = TrimBlanks(text.substr(0, end));
        // Drops the whole run of line-break characters, so CR LF counts as one break. At the end
        // of the text the search gives npos, which min cuts down to the remaining size.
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
    // Looks at the link itself rather than its target, so a dangling link goes on to the read. The
    // error_code overload reports failure without throwing.
    if (std::filesystem::symlink_status(PathFromUtf8(path), error).type() == std::filesystem::file_type::not_found)
        return {};
    FileContent content = ReadWholeFile(path, limit);
    // The size difference is the length of the mark, or zero without one. This must come before
    // the check, since a mark in front of "[" would make the first header look malformed.
    if (!content.Error)
        content.Bytes.erase(0, content.Bytes.size() - WithoutByteOrderMark(content.Bytes).size());
    if (!content.Error && !IsWellFormedIni(content.Bytes))
        content = {{}, "Cannot read file \"" + path + "\". It is not a settings file."};
    return content;
}

} // namespace tamsel
