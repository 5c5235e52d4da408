#pragma once

#include <fstream>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading and writing what the table generators share: the assets are
// tab-separated text of printable ASCII under a fixed header, and a fault
// stops the build with a message naming the file and the line.
namespace tamsel::assets {

// A fault of one line; the reader puts the file and the line before it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<std::string> Split(std::string_view text, char separator);

// Reads `in` line by line, `source` naming it in messages: the first line
// must be `header`; each other line holds only printable ASCII and tabs and
// goes to `parse` as its tab-separated fields. An AssetError of `parse`
// comes back as "<source>:<line>: <reason>".
void ReadAssetLines(std::istream& in, const std::string& source, std::string_view header,
                    const std::function<void(const std::vector<std::string>&)>& parse);
// The asset at `path`, opened to read its bytes as they are.
std::ifstream OpenAsset(const std::string& path);

// Writes the generated source through `write` beside `path` and then puts it
// in place, so that a failed run leaves no half-written source to compile.
void WriteGeneratedSource(const std::string& path, const std::function<void(std::ostream&)>& write);

} // namespace tamsel::assets
