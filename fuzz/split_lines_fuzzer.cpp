// Any text read line by line (name lists, update files): every line break
// style splits alike, no line holds a break, and no other byte is lost.
#include "core/text_file.h"
#include "require.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tamsel::fuzz::Require;

bool IsBreak(char c)
{
    return c == '\r' || c == '\n';
}

// Line breaks counted as the reader counts them: CR LF is one.
std::size_t BreakCount(std::string_view text)
{
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++breaks;
    }
    return breaks;
}

std::string WithoutBreaks(std::string_view text)
{
    std::string kept;
    std::ranges::copy_if(text, std::back_inserter(kept), [](char c) { return !IsBreak(c); });
    return kept;
}

// The same lines with every break written as `lineEnd`.
std::string Rejoined(const std::vector<std::string>& lines, std::string_view lineEnd, bool endsWithBreak)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || endsWithBreak)
            text += lineEnd;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = tamsel::SplitLines(text);
    std::string joined;
    for (const std::string& line : lines) {
        Require(std::ranges::none_of(line, IsBreak));
        joined += line;
    }
    Require(joined == WithoutBreaks(text));
    const bool endsWithBreak = !text.empty() && IsBreak(text.back());
    Require(lines.size() == BreakCount(text) + (text.empty() || endsWithBreak ? 0 : 1));
    for (std::string_view lineEnd : {"\r\n", "\n", "\r"})
        Require(tamsel::SplitLines(Rejoined(lines, lineEnd, endsWithBreak)) == lines);
    return 0;
}
