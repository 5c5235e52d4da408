// Turns the popularity assets (popularity.tsv, births.tsv) into the compact
// constants of core/popularity_data.h.
// Usage: generate_popularity_data <popularity.tsv> <births.tsv> <output.cpp>
// A malformed asset stops the build with a message naming the line.

#include "data/asset_file.h"
#include "data/popularity_asset.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace tamsel::assets;

void PutVarint(std::string& out, unsigned long value)
{
    while (value >= 128) {
        out += static_cast<char>((value & 127) | 128);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

void PutZigzag(std::string& out, long value)
{
    PutVarint(out, value >= 0 ? static_cast<unsigned long>(value) << 1 : (static_cast<unsigned long>(-value) << 1) - 1);
}

std::string EncodeRecord(const PopularityRecord& record, int firstYear)
{
    std::string out;
    out += static_cast<char>(record.name.size());
    out += record.name;
    out += record.sex;
    out += static_cast<char>(record.firstYear - firstYear);
    out += static_cast<char>(record.births.size());
    PutVarint(out, record.ranks.size());
    long previous = 0;
    for (long births : record.births) {
        PutZigzag(out, births - previous);
        previous = births;
    }
    int previousYear = record.firstYear;
    long previousRank = 0;
    for (const auto& [year, rank] : record.ranks) {
        PutVarint(out, static_cast<unsigned long>(year - previousYear));
        PutZigzag(out, rank - previousRank);
        previousYear = year;
        previousRank = rank;
    }
    return out;
}

// Printable bytes stand as they are, every other as a three-digit octal
// escape, which can never swallow the digit after it.
void WriteLiteral(std::ostream& out, const std::string& bytes)
{
    out << '"';
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && c != '"' && c != '\\' && c != '?') {
            out << c;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out << escape;
        }
    }
    out << "\"\n";
}

void WriteYearTable(std::ostream& out, std::string_view name, const std::vector<std::array<long, 2>>& table)
{
    out << "const std::uint32_t " << name << "[][2] = {\n";
    for (const auto& [girls, boys] : table)
        out << "    {" << girls << ", " << boys << "},\n";
    out << "};\n\n";
}

void WriteSource(std::ostream& out, const std::vector<PopularityRecord>& records, const YearTotals& totals)
{
    out << "// Generated from the popularity assets by generate_popularity_data; do not edit.\n"
           "#include \"core/popularity_data.h\"\n\nnamespace tamsel::data {\n\n";
    out << "const int kPopularityFirstYear = " << totals.firstYear << ";\n";
    out << "const int kPopularityLastYear = " << LastYear(totals) << ";\n\n";
    out << "const std::size_t kPopularityRecordCount = " << records.size() << ";\n\n";
    std::vector<std::size_t> starts;
    std::size_t size = 0;
    out << "const unsigned char kPopularityRecords[] =\n";
    for (const PopularityRecord& record : records) {
        const std::string bytes = EncodeRecord(record, totals.firstYear);
        starts.push_back(size);
        size += bytes.size();
        WriteLiteral(out, bytes);
    }
    out << ";\n\nconst std::uint32_t kPopularityRecordAt[] = {";
    for (std::size_t i = 0; i < starts.size(); ++i)
        out << (i % 12 == 0 ? "\n    " : " ") << starts[i] << ',';
    out << "\n};\n\n";
    WriteYearTable(out, "kYearBirths", totals.births);
    WriteYearTable(out, "kYearNameCount", totals.names);
    out << "} // namespace tamsel::data\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: generate_popularity_data <popularity.tsv> <births.tsv> <output.cpp>\n";
        return 2;
    }
    try {
        std::ifstream births = OpenAsset(argv[2]);
        const YearTotals totals = ReadYearTotals(births, argv[2]);
        std::ifstream popularity = OpenAsset(argv[1]);
        const std::vector<PopularityRecord> records = ReadPopularityRecords(popularity, argv[1], totals);
        if (records.empty())
            throw std::runtime_error(std::string(argv[1]) + ": the asset holds no rows");
        WriteGeneratedSource(argv[3], [&](std::ostream& out) { WriteSource(out, records, totals); });
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
