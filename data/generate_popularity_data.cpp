// Turns the popularity assets (popularity.tsv, births.tsv) into the compact
// constants of core/popularity_data.h.
// Usage: generate_popularity_data <popularity.tsv> <births.tsv> <output.cpp>
// A malformed asset stops the build with a message naming the line.

#include "core/text_rules.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace tamsel;

constexpr std::string_view kPopularityHeader = "name\tsex\tfirst_year\tbirths\ttop1000";
constexpr std::string_view kBirthsHeader = "year\tsex\tbirths\tnames";

struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Record {
    std::string name;
    char sex = 'F';
    int firstYear = 0;
    std::vector<long> births;
    std::vector<std::pair<int, long>> ranks; // year, rank
};

struct YearTotals {
    int firstYear = 0;
    std::vector<std::array<long, 2>> births, names; // [year][F, M]
};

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

long Number(std::string_view text, long low, long high, std::string_view what)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw AssetError(std::string(what) + " \"" + std::string(text) + "\" is not a number from " +
                         std::to_string(low) + " to " + std::to_string(high));
    return value;
}

char SexOf(std::string_view text)
{
    if (text != "F" && text != "M")
        throw AssetError("sex \"" + std::string(text) + "\" is neither F nor M");
    return text[0];
}

void CheckBytes(const std::string& line)
{
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 127 || (byte < 32 && c != '\t'))
            throw AssetError("byte " + std::to_string(byte) + " is not printable ASCII");
    }
}

template <typename Parse> void ReadLines(const std::string& path, std::string_view header, Parse parse)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot open the asset");
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        try {
            CheckBytes(line);
            if (lineNumber == 1) {
                if (line != header)
                    throw AssetError("the header must read \"" + std::string(header) + "\"");
                continue;
            }
            parse(Split(line, '\t'));
        } catch (const AssetError& e) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + e.what());
        }
    }
}

YearTotals ReadYearTotals(const std::string& path)
{
    YearTotals totals;
    ReadLines(path, kBirthsHeader, [&](const std::vector<std::string>& fields) {
        if (fields.size() != 4)
            throw AssetError("expected 4 tab-separated fields");
        const int year = static_cast<int>(Number(fields[0], 1800, 2200, "year"));
        const int sex = SexOf(fields[1]) == 'M' ? 1 : 0;
        if (totals.births.empty())
            totals.firstYear = year;
        const int index = year - totals.firstYear;
        if (index < 0 || index > static_cast<int>(totals.births.size()) ||
            (index == static_cast<int>(totals.births.size()) && sex != 0) ||
            (index < static_cast<int>(totals.births.size()) && sex != 1))
            throw AssetError("years must follow each other, girls (F) before boys (M)");
        if (sex == 0) {
            totals.births.push_back({});
            totals.names.push_back({});
        }
        totals.births[index][sex] = Number(fields[2], 1, 100'000'000, "births");
        totals.names[index][sex] = Number(fields[3], 1, 10'000'000, "number of names");
    });
    if (totals.births.empty() || totals.births.size() > 255)
        throw std::runtime_error(path + ": expected 1 to 255 years");
    return totals;
}

std::vector<std::pair<int, long>> ParseRanks(std::string_view text, int firstYear, int lastYear)
{
    std::vector<std::pair<int, long>> ranks;
    if (text.empty())
        return ranks;
    for (const std::string& pair : Split(text, ';')) {
        const std::vector<std::string> parts = Split(pair, ':');
        if (parts.size() != 2)
            throw AssetError("top1000 pair \"" + pair + "\" is not year:rank");
        const int year = static_cast<int>(Number(parts[0], firstYear, lastYear, "ranked year"));
        if (!ranks.empty() && year <= ranks.back().first)
            throw AssetError("ranked years must rise");
        ranks.emplace_back(year, Number(parts[1], 1, 100'000, "rank"));
    }
    return ranks;
}

Record ParseRecord(const std::vector<std::string>& fields, const YearTotals& totals)
{
    if (fields.size() != 5)
        throw AssetError("expected 5 tab-separated fields, found " + std::to_string(fields.size()));
    const int lastYear = totals.firstYear + static_cast<int>(totals.births.size()) - 1;
    Record record{fields[0],
                  SexOf(fields[1]),
                  static_cast<int>(Number(fields[2], totals.firstYear, lastYear, "first year")),
                  {},
                  {}};
    if (record.name.empty() || record.name.size() > 255 || record.name != TrimBlankAndControl(record.name))
        throw AssetError("name \"" + record.name + "\" is empty, too long or has blanks at its ends");
    for (const std::string& births : Split(fields[3], ','))
        record.births.push_back(Number(births, 0, 100'000'000, "births"));
    if (record.firstYear + static_cast<int>(record.births.size()) - 1 > lastYear)
        throw AssetError("births run past " + std::to_string(lastYear));
    const int recordLastYear = record.firstYear + static_cast<int>(record.births.size()) - 1;
    record.ranks = ParseRanks(fields[4], record.firstYear, recordLastYear);
    return record;
}

std::vector<Record> ReadRecords(const std::string& path, const YearTotals& totals)
{
    std::vector<Record> records;
    ReadLines(path, kPopularityHeader, [&](const std::vector<std::string>& fields) {
        Record record = ParseRecord(fields, totals);
        if (!records.empty()) {
            const int order = CompareNoCase(records.back().name, record.name);
            if (order > 0 || (order == 0 && records.back().sex >= record.sex))
                throw AssetError("rows must be sorted by name, letter case aside, then sex, once each");
        }
        records.push_back(std::move(record));
    });
    return records;
}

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

std::string EncodeRecord(const Record& record, int firstYear)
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

void WriteSource(std::ostream& out, const std::vector<Record>& records, const YearTotals& totals)
{
    out << "// Generated from the popularity assets by generate_popularity_data; do not edit.\n"
           "#include \"core/popularity_data.h\"\n\nnamespace tamsel::data {\n\n";
    out << "const int kPopularityFirstYear = " << totals.firstYear << ";\n";
    out << "const int kPopularityLastYear = " << totals.firstYear + totals.births.size() - 1 << ";\n\n";
    out << "const std::size_t kPopularityRecordCount = " << records.size() << ";\n\n";
    std::vector<std::size_t> starts;
    std::size_t size = 0;
    out << "const unsigned char kPopularityRecords[] =\n";
    for (const Record& record : records) {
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
        const YearTotals totals = ReadYearTotals(argv[2]);
        const std::vector<Record> records = ReadRecords(argv[1], totals);
        if (records.empty())
            throw std::runtime_error(std::string(argv[1]) + ": the asset holds no rows");
        const std::string temporary = std::string(argv[3]) + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary);
            WriteSource(out, records, totals);
            if (!out.flush())
                throw std::runtime_error(temporary + ": cannot write the generated tables");
        }
        if (std::rename(temporary.c_str(), argv[3]) != 0)
            throw std::runtime_error(std::string(argv[3]) + ": cannot write the generated tables");
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
