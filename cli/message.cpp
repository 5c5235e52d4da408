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

} // namespace tamsel::cli
