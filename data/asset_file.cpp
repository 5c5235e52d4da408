/*
 * Reads tab-separated assets strictly and writes generated sources by way of a temporary file.
 * Each line is checked byte by byte before it is compared with the header or split for the
 * caller's parser. Line faults travel as AssetError until the read loop adds source and line
 * number.
 */
#include "data/asset_file.h"

#include <cstdio>
#include <istream>

namespace tamsel::assets {
namespace {

void CheckBytes(std::string_view line)
{
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 127)
            throw AssetError("non-ASCII byte " + std::to_string(byte));
        if (byte < 32 && c != '\t')
            throw AssetError("control character " + std::to_string(byte));
    }
}

std::string Shown(std::string_view header)
{
    std::string shown;
    for (const char c : header)
        shown += c == '\t' ? std::string("<TAB>") : std::string(1, c);
    return shown;
}

} // namespace

// Empty fields are kept: "a\t\tb" split at tabs gives three parts, and an empty text gives one
// empty part.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

void ReadAssetLines(std::istream& in, const std::string& source, std::string_view header,
                    const std::function<void(const std::vector<std::string>&)>& parse)
{
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        try {
            CheckBytes(line);
            if (lineNumber == 1) {
                if (line != header)
                    throw AssetError("the header must read \"" + Shown(header) + "\"");
                continue;
            }
            parse(Split(line, '\t'));
        } catch (const AssetError& e) {
            throw std::runtime_error(source + ":" + std::to_string(lineNumber) + ": " + e.what());
        }
    }
}

std::ifstream OpenAsset(const std::string& path)
{
    // Binary mode keeps carriage returns, so CheckBytes rejects a line that ends in CRLF.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot open the asset");
    return in;
}

void WriteGeneratedSource(const std::string& path, const std::function<void(std::ostream&)>& write)
{
    const std::string temporary = path + ".tmp";
    {
        // The inner scope closes the stream before the rename. If `write` throws, the rename is
        // never reached and `path` stays as it was.
        std::ofstream out(temporary, std::ios::binary);
        write(out);
        // A failed open or an earlier failed write also shows here, since the stream keeps its
        // error state.
        if (!out.flush())
            throw std::runtime_error(temporary + ": cannot write the generated tables");
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error(path + ": cannot write the generated tables");
}

} // namespace tamsel::assets
