#include "cli/message.h"

#include <algorithm>

namespace tamsel::cli {

std::string Concat(std::initializer_list<std::string_view> parts)
{
    std::string joined;
    for (std::string_view part : parts)
        joined.append(part);
    return joined;
}

std::string Quoted(std::string_view text)
{
    return Concat({"\"", text, "\""});
}

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendEscaped(std::string& escaped, std::string_view bytes)
{
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        escaped.append({'\\', 'x', kHex[byte >> 4], kHex[byte & 15]});
    }
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at the start of `text`, or 0.
std::size_t Utf8Length(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i])))
            return 0;
    }
    return length;
}

// C0 controls and DEL; and the C1 controls, which terminals also obey: the
// UTF-8 forms of U+0080 to U+009F, and the bytes 0x80 to 0x9F on their own.
std::size_t ControlLengthAt(std::string_view text)
{
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte < 0x20 || byte == 0x7F)
        return 1;
    if (byte < 0x80)
        return 0;
    const std::size_t length = Utf8Length(text);
    if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0)
        return 2;
    if (length == 0 && byte < 0xA0)
        return 1;
    return 0;
}

} // namespace

std::string EscapeControlBytes(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const std::size_t control = ControlLengthAt(text);
        const std::size_t length = control != 0 ? control : std::max<std::size_t>(1, Utf8Length(text));
        if (control != 0)
            AppendEscaped(escaped, text.substr(0, length));
        else
            escaped.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return escaped;
}

} // namespace tamsel::cli
