#include "cli/message.h"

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

std::string EscapeControlBytes(std::string_view text)
{
    constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte != 127)
            escaped += c;
        else
            escaped.append({'\\', 'x', kHex[byte >> 4], kHex[byte & 15]});
    }
    return escaped;
}

} // namespace tamsel::cli
