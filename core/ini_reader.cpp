/*
 * Finds one value in INI text by a single pass over its lines. A header line switches the search
 * on or off, and key lines count while it is on. The pass ends at the first matching key or at the
 * next header after the wanted section; without a match the default is returned.
 */
#include "core/ini_reader.h"

#include "core/text_file.h"
#include "core/text_rules.h"

#include <optional>

namespace tamsel {
namespace {

std::string_view TrimBlanks(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The name of a "[section]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    // Text after the closing bracket is ignored: in "[ Main ] note" close is 7, so six characters
    // are taken and trimmed to "Main".
    return TrimBlanks(line.substr(1, close - 1));
}

} // namespace

std::string ReadIniString(std::string_view iniText, std::string_view section, std::string_view key,
                          std::string_view defaultValue)
{
    bool inSection = false;
    bool sectionSeen = false;
    for (const std::string& rawLine : SplitLines(iniText)) {
        const std::string_view line = TrimBlanks(rawLine);
        if (const auto name = SectionName(line)) {
            if (sectionSeen)
                break; // only the first section of that name counts
            inSection = EqualsNoCase(*name, TrimBlanks(section));
            sectionSeen = inSection;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos)
            continue;
        // An empty value still counts as found: "key=" returns an empty string, not the default.
        // The result is a copy because line is just a view into rawLine.
        if (EqualsNoCase(TrimBlanks(line.substr(0, equals)), TrimBlanks(key)))
            return std::string(TrimBlanks(line.substr(equals + 1)));
    }
    return std::string(defaultValue);
}

} // namespace tamsel
