// Turns the popularity assets (popularity.tsv, births.tsv) into the compact
// constants of core/popularity_data.h.
// Usage: generate_popularity_data <popularity.tsv> <births.tsv> <output.cpp>
// A malformed asset stops the build with a message naming the line.

#include "data/asset_file.h"
#include "data/popularity_asset.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace tamsel::assets;

constexpr unsigned kLargeBirths = 0xFFFF; // the mark of births looked up in kPopularityLargeBirths

struct LargeBirths {
    std::size_t record;
    int yearIndex;
    long births;
};

std::ostream& operator<<(std::ostream& out, const LargeBirths& large)
{
    return out << '{' << large.record << ", " << large.yearIndex << ", " << large.births << '}';
}

bool NeedsWideBirths(const PopularityRecord& record)
{
    return std::ranges::any_of(record.births, [](long births) { return births > 0xFF; });
}

// A record's births, one byte a year or, when any year needs more, two
// (low byte first); the few above 65,534 are the mark and go to `large`.
void PutBirths(std::string& out, const PopularityRecord& record, std::size_t number, std::vector<LargeBirths>& large,
               int firstYear)
{
    const bool wide = NeedsWideBirths(record);
    for (std::size_t i = 0; i < record.births.size(); ++i) {
        const long births = record.births[i];
        if (!wide) {
            out += static_cast<char>(births);
            continue;
        }
        const unsigned value = births >= static_cast<long>(kLargeBirths) ? kLargeBirths : static_cast<unsigned>(births);
        out += static_cast<char>(value & 0xFF);
        out += static_cast<char>(value >> 8);
        if (value == kLargeBirths)
            large.push_back({number, record.firstYear - firstYear + static_cast<int>(i), births});
    }
}

unsigned RecordFlags(const PopularityRecord& record)
{
    return (record.sex == 'M' ? 1U : 0U) | (NeedsWideBirths(record) ? 2U : 0U);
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

template <typename Number>
void WriteNumbers(std::ostream& out, std::string_view type, std::string_view name, const std::vector<Number>& values)
{
    out << "const " << type << ' ' << name << "[] = {";
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i % 16 == 0 ? "\n    " : " ") << values[i] << ',';
    out << "\n};\n\n";
}

void WriteNames(std::ostream& out, const std::vector<PopularityRecord>& records)
{
    std::vector<std::size_t> starts{0};
    out << "const char kPopularityNames[] =\n";
    for (const PopularityRecord& record : records) {
        WriteLiteral(out, record.name);
        starts.push_back(starts.back() + record.name.size());
    }
    out << ";\n\n";
    WriteNumbers(out, "std::uint32_t", "kPopularityNameAt", starts);
}

// Where each record's births and ranks start, with its years and flags.
void WriteShapes(std::ostream& out, const std::vector<PopularityRecord>& records, int firstYear)
{
    out << "const PopularityRecordShape kPopularityRecordShapes[] = {\n";
    std::size_t birthsAt = 0, ranksAt = 0;
    for (const PopularityRecord& record : records) {
        out << "    {" << birthsAt << ", " << ranksAt << ", " << record.firstYear - firstYear << ", "
            << record.births.size() << ", " << record.ranks.size() << ", " << RecordFlags(record) << "},\n";
        birthsAt += record.births.size() * (NeedsWideBirths(record) ? 2 : 1);
        ranksAt += record.ranks.size();
    }
    out << "};\n\n";
}

void WriteBirths(std::ostream& out, const std::vector<PopularityRecord>& records, int firstYear)
{
    std::vector<LargeBirths> large;
    out << "const unsigned char kPopularityBirths[] =\n";
    for (std::size_t number = 0; number < records.size(); ++number) {
        std::string bytes;
        PutBirths(bytes, records[number], number, large, firstYear);
        WriteLiteral(out, bytes);
    }
    out << ";\n\n";
    WriteNumbers(out, "PopularityLargeBirths", "kPopularityLargeBirths", large);
    out << "const std::size_t kPopularityLargeBirthsCount = " << large.size() << ";\n\n";
}

// Each record's ranked years and ranks, record after record.
void WriteRanks(std::ostream& out, const std::vector<PopularityRecord>& records, int firstYear)
{
    std::vector<int> years;
    std::vector<long> ranks;
    for (const PopularityRecord& record : records) {
        for (const auto& [year, rank] : record.ranks) {
            years.push_back(year - firstYear);
            ranks.push_back(rank);
        }
    }
    WriteNumbers(out, "std::uint8_t", "kPopularityRankYear", years);
    WriteNumbers(out, "std::uint16_t", "kPopularityRank", ranks);
}

void WriteSource(std::ostream& out, const std::vector<PopularityRecord>& records, const YearTotals& totals)
{
    out << "// Generated from the popularity assets by generate_popularity_data; do not edit.\n"
           "#include \"core/popularity_data.h\"\n\nnamespace tamsel::data {\n\n";
    out << "const int kPopularityFirstYear = " << totals.firstYear << ";\n";
    out << "const int kPopularityLastYear = " << LastYear(totals) << ";\n\n";
    out << "const std::size_t kPopularityRecordCount = " << records.size() << ";\n\n";
    WriteNames(out, records);
    WriteShapes(out, records, totals.firstYear);
    WriteBirths(out, records, totals.firstYear);
    WriteRanks(out, records, totals.firstYear);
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
