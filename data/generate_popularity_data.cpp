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

constexpr unsigned kLargeBirths = 0xFFFF;    // the mark of births looked up in kPopularityLargeBirths
constexpr std::size_t kMostRecords = 0xFFFF; // a record's number must fit 16 bits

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

bool EverRanked(const PopularityRecord& record)
{
    return !record.ranks.empty();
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
    return (record.sex == 'M' ? 1U : 0U) | (EverRanked(record) ? 2U : 0U) | (NeedsWideBirths(record) ? 4U : 0U);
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

void WriteShapes(std::ostream& out, const std::vector<PopularityRecord>& records, int firstYear)
{
    std::vector<unsigned> flags, firstYears, years;
    for (const PopularityRecord& record : records) {
        flags.push_back(RecordFlags(record));
        firstYears.push_back(static_cast<unsigned>(record.firstYear - firstYear));
        years.push_back(static_cast<unsigned>(record.births.size()));
    }
    WriteNumbers(out, "std::uint8_t", "kPopularityRecordFlags", flags);
    WriteNumbers(out, "std::uint8_t", "kPopularityRecordFirstYear", firstYears);
    WriteNumbers(out, "std::uint8_t", "kPopularityRecordYears", years);
}

void WriteBirths(std::ostream& out, const std::vector<PopularityRecord>& records, int firstYear)
{
    std::vector<std::size_t> starts;
    std::vector<LargeBirths> large;
    out << "const unsigned char kPopularityBirths[] =\n";
    std::size_t size = 0;
    for (std::size_t number = 0; number < records.size(); ++number) {
        std::string bytes;
        PutBirths(bytes, records[number], number, large, firstYear);
        starts.push_back(size);
        size += bytes.size();
        WriteLiteral(out, bytes);
    }
    out << ";\n\n";
    WriteNumbers(out, "std::uint32_t", "kPopularityBirthsAt", starts);
    WriteNumbers(out, "PopularityLargeBirths", "kPopularityLargeBirths", large);
    out << "const std::size_t kPopularityLargeBirthsCount = " << large.size() << ";\n\n";
}

// Each year's ranked records, girls then boys, each by record number.
void WriteRanks(std::ostream& out, const std::vector<PopularityRecord>& records, const YearTotals& totals)
{
    const std::size_t yearCount = totals.births.size();
    std::vector<std::vector<std::pair<std::size_t, long>>> ranked(yearCount * 2);
    for (std::size_t number = 0; number < records.size(); ++number) {
        const std::size_t sex = records[number].sex == 'M' ? 1 : 0;
        for (const auto& [year, rank] : records[number].ranks)
            ranked[static_cast<std::size_t>(year - totals.firstYear) * 2 + sex].emplace_back(number, rank);
    }
    std::vector<std::size_t> starts{0}, numbers;
    std::vector<long> ranks;
    for (const auto& list : ranked) {
        for (const auto& [number, rank] : list) {
            numbers.push_back(number);
            ranks.push_back(rank);
        }
        starts.push_back(numbers.size());
    }
    WriteNumbers(out, "std::uint32_t", "kPopularityRankedAt", starts);
    WriteNumbers(out, "std::uint16_t", "kPopularityRankedRecord", numbers);
    WriteNumbers(out, "std::uint16_t", "kPopularityRankedRank", ranks);
}

void WriteSource(std::ostream& out, const std::vector<PopularityRecord>& records, const YearTotals& totals)
{
    if (records.size() > kMostRecords)
        throw std::runtime_error("more than " + std::to_string(kMostRecords) + " names and sexes in the records");
    out << "// Generated from the popularity assets by generate_popularity_data; do not edit.\n"
           "#include \"core/popularity_data.h\"\n\nnamespace tamsel::data {\n\n";
    out << "const int kPopularityFirstYear = " << totals.firstYear << ";\n";
    out << "const int kPopularityLastYear = " << LastYear(totals) << ";\n\n";
    out << "const std::size_t kPopularityRecordCount = " << records.size() << ";\n\n";
    WriteNames(out, records);
    WriteShapes(out, records, totals.firstYear);
    WriteBirths(out, records, totals.firstYear);
    WriteRanks(out, records, totals);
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
