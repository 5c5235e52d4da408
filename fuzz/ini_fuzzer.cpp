// Any downloaded update file: a key's value is a trimmed piece of one line
// of the file, or the default; letter case, line break style and sections of
// other names around it change nothing, and a section in front wins.
#include "core/ini_file.h"
#include "core/text_file.h"
#include "require.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kSection = "27";

using tamsel::fuzz::Require;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string Read(std::string_view text, std::string_view section, std::string_view key, std::string_view fallback = "-")
{
    return tamsel::ReadIniString(text, section, key, fallback);
}

void CheckValueShape(const std::string& value, std::string_view text)
{
    if (value == "-")
        return;
    Require(text.find(value) != std::string_view::npos);
    Require(value.find_first_of("\r\n") == std::string::npos);
    Require(value.empty() || (!IsBlank(value.front()) && !IsBlank(value.back())));
}

std::string WithLfBreaks(std::string_view text)
{
    std::string joined;
    for (const std::string& line : tamsel::SplitLines(text))
        joined += line + "\n";
    return joined;
}

// A UTF-8 byte-order mark counts only at the very start of a file: the text
// put after other lines goes there without it.
std::string_view WithoutByteOrderMark(std::string_view text)
{
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

void CheckKey(std::string_view text, std::string_view key, std::string_view upperKey)
{
    const std::string value = Read(text, kSection, key);
    const std::string body(WithoutByteOrderMark(text));
    CheckValueShape(value, text);
    Require(Read(text, kSection, upperKey) == value);
    Require(Read(text, " 27\t", key) == value);
    Require(Read(WithLfBreaks(text), kSection, key) == value);
    Require(Read("[other]\n" + std::string(key) + "=front\n" + body, kSection, key) == value);
    Require(Read("[27]\n" + std::string(key) + "=front\n" + body, kSection, key) == "front");
    const std::string withOtherDefault = Read(text, kSection, key, "+");
    Require(withOtherDefault == value || (value == "-" && withOtherDefault == "+"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckKey(text, "Version", "VERSION");
    CheckKey(text, "DLink", "dlINK");
    return 0;
}
