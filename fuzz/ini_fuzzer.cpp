// Any downloaded update file: reading a key answers, trimmed, without
// running past the text.
#include "core/ini_reader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"Version", "DLink"}) {
        const std::string value = tamsel::ReadIniString(text, "27", key, "-");
        if (value.size() > size + 1)
            std::abort();
        if (!value.empty() && (value.front() == ' ' || value.back() == ' '))
            std::abort();
    }
    return 0;
}
