// Turns the name asset (TSV) into the constant tables of core/name_data.h.
// Usage: generate_name_data <names.tsv> <popularity.tsv> <births.tsv> <output.cpp>
// A malformed asset stops the build with a message naming the line.

#include "core/gender_class.h"
#include "core/homonym_number.h"
#include "core/name_data.h"
#include "core/name_order.h"
#include "core/origin_categories.h"
#include "core/sound_keys.h"
#include "core/sound_skeleton.h"
#include "core/text_rules.h"
#include "data/asset_file.h"
#include "data/popularity_asset.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace tamsel;
using namespace tamsel::assets;

constexpr std::string_view kHeader = "name\tmeaning\torigin_line\torigin\tmark";

struct AssetEntry {
    std::string name;
    std::string meaning;
    std::string origin;
    std::string mark;
    int category = 0;
};

// The list order's name lengths are kept in one byte each.
constexpr std::size_t kMostNameBytes = 255;

AssetEntry ParseEntry(const std::vector<std::string>& fields, char& currentLetter)
{
    if (fields.size() != 5)
        throw AssetError("expected 5 tab-separated fields, found " + std::to_string(fields.size()));
    AssetEntry entry{fields[0], fields[1] + '\r' + fields[2], fields[3], fields[4]};
    if (entry.name.empty() || entry.name[0] < 'A' || entry.name[0] > 'Z')
        throw AssetError("name \"" + entry.name + "\" does not start with a capital letter A-Z");
    if (entry.name[0] < currentLetter)
        throw AssetError("name \"" + entry.name + "\" stands in table " + currentLetter +
                         "; tables must follow each other from A to Z");
    currentLetter = entry.name[0];
    const std::optional<int> category = CategoryIndexOfOrigin(entry.origin);
    if (!category)
        throw AssetError("unknown origin category \"" + entry.origin + "\"");
    entry.category = *category;
    if (entry.mark.size() > 3)
        throw AssetError("mark \"" + entry.mark + "\" is longer than 3 characters");
    if (entry.name.size() > kMostNameBytes)
        throw AssetError("name \"" + entry.name + "\" is longer than " + std::to_string(kMostNameBytes) + " bytes");
    return entry;
}

std::vector<AssetEntry> ReadAsset(const std::string& path)
{
    std::ifstream in = OpenAsset(path);
    std::vector<AssetEntry> entries;
    char currentLetter = 'A';
    ReadAssetLines(in, path, kHeader, [&](const std::vector<std::string>& fields) {
        entries.push_back(ParseEntry(fields, currentLetter));
    });
    if (entries.empty())
        throw std::runtime_error(path + ": the name asset holds no entries");
    return entries;
}

// Writes texts as C string literals; each text ends in a zero byte.
class LiteralWriter {
public:
    explicit LiteralWriter(std::ostream& out) : out_(out) {}

    std::uint32_t Add(std::string_view text)
    {
        const std::uint32_t offset = size_;
        out_ << '"';
        for (char c : text) {
            if (c == '"' || c == '\\')
                out_ << '\\' << c;
            else if (c == '\r')
                out_ << "\\r";
            else
                out_ << c;
        }
        out_ << "\\0\"\n";
        size_ += static_cast<std::uint32_t>(text.size() + 1);
        return offset;
    }

    std::uint32_t Size() const { return size_; }

private:
    std::ostream& out_;
    std::uint32_t size_ = 0;
};

template <typename Number>
void WriteNumbers(std::ostream& out, std::string_view declaration, const std::vector<Number>& numbers)
{
    out << declaration << " = {";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        out << (i % 16 == 0 ? "\n    " : " ") << +numbers[i] << ',';
    out << "\n};\n\n";
}

std::uint8_t TagBitsOf(std::string_view meaning)
{
    std::uint8_t bits = 0;
    auto holds = [meaning](std::string_view tag) { return meaning.find(tag) != std::string_view::npos; };
    if (holds("[B]"))
        bits |= data::kHoldsBoyTag;
    if (holds("[G]"))
        bits |= data::kHoldsGirlTag;
    if (holds("[B][G]"))
        bits |= data::kHoldsBoyGirlTag;
    if (holds("1. [B]"))
        bits |= data::kHoldsFirstSenseBoy;
    return bits;
}

// Returns where each entry's name stands in kEntryTexts.
std::vector<std::uint32_t> WriteEntries(std::ostream& out, const std::vector<AssetEntry>& entries)
{
    std::vector<std::uint32_t> nameAt, meaningAt, originAt;
    std::map<std::string, std::uint32_t> originOffsets;
    out << "const char kEntryTexts[] =\n";
    LiteralWriter texts(out);
    for (const AssetEntry& e : entries) {
        nameAt.push_back(texts.Add(e.name));
        meaningAt.push_back(texts.Add(e.meaning));
        auto [it, inserted] = originOffsets.try_emplace(e.origin, 0);
        if (inserted)
            it->second = texts.Add(e.origin);
        originAt.push_back(it->second);
    }
    // Offsets rather than pointers: the tables need no fixing up when the
    // program is loaded.
    out << ";\n\nconst EntryLayout kEntryLayouts[] = {\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const AssetEntry& e = entries[i];
        out << "    {" << nameAt[i] << ", " << e.name.size() << ", " << meaningAt[i] << ", " << e.meaning.size() << ", "
            << originAt[i] << ", " << e.origin.size() << ", {" << e.mark.size() << ", {";
        for (char c : e.mark)
            out << "'" << (c == '\'' || c == '\\' ? "\\" : "") << c << "', ";
        out << "}}},\n";
    }
    out << "};\n\n";
    return nameAt;
}

void WriteTexts(std::ostream& out, std::string_view textsName, std::string_view offsetsName,
                const std::vector<std::string>& texts)
{
    std::vector<std::uint32_t> offsets;
    out << "const char " << textsName << "[] =\n";
    LiteralWriter writer(out);
    for (const std::string& text : texts)
        offsets.push_back(writer.Add(text));
    offsets.push_back(writer.Size());
    out << ";\n\n";
    WriteNumbers(out, "const std::uint32_t " + std::string(offsetsName) + "[]", offsets);
}

void WriteLowered(std::ostream& out, std::string_view textsName, std::string_view offsetsName,
                  const std::vector<std::string>& texts)
{
    std::vector<std::string> lowered;
    for (const std::string& text : texts)
        lowered.push_back(LowerAscii(text));
    WriteTexts(out, textsName, offsetsName, lowered);
}

void WriteTableStarts(std::ostream& out, const std::vector<AssetEntry>& entries)
{
    std::vector<std::uint32_t> starts;
    std::size_t i = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        starts.push_back(static_cast<std::uint32_t>(i));
        while (i < entries.size() && entries[i].name[0] == letter)
            ++i;
    }
    starts.push_back(static_cast<std::uint32_t>(entries.size()));
    WriteNumbers(out, "const std::array<std::uint32_t, 27> kTableStart", starts);
}

template <typename Less> std::vector<std::uint32_t> EntriesSortedBy(const std::vector<AssetEntry>& entries, Less less)
{
    std::vector<std::uint32_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0u);
    std::ranges::stable_sort(order, less, [&](std::uint32_t i) { return std::string_view(entries[i].name); });
    return order;
}

// The names in list order, where a search's result list reads them one
// after the other.
void WriteListNames(std::ostream& out, const std::vector<AssetEntry>& entries, const std::vector<std::uint32_t>& order,
                    const std::vector<std::uint32_t>& nameAt)
{
    std::vector<std::uint32_t> listNameAt;
    std::vector<std::uint8_t> listNameLength;
    for (std::uint32_t n : order) {
        listNameAt.push_back(nameAt[n]);
        listNameLength.push_back(static_cast<std::uint8_t>(entries[n].name.size()));
    }
    WriteNumbers(out, "const std::uint32_t kListNameAt[]", listNameAt);
    WriteNumbers(out, "const std::uint8_t kListNameLength[]", listNameLength);
}

void WriteListOrder(std::ostream& out, const std::vector<AssetEntry>& entries, const std::vector<std::uint32_t>& nameAt)
{
    const std::vector<std::uint32_t> order = EntriesSortedBy(entries, NameOrderLess{});
    std::vector<std::uint32_t> rank(entries.size());
    for (std::uint32_t position = 0; position < order.size(); ++position)
        rank[order[position]] = position;
    WriteNumbers(out, "const std::uint32_t kListOrder[]", order);
    WriteNumbers(out, "const std::uint32_t kListRank[]", rank);
    WriteListNames(out, entries, order, nameAt);
    WriteNumbers(out, "const std::uint32_t kByteOrder[]", EntriesSortedBy(entries, LessNoCase{}));
}

void WriteClassifications(std::ostream& out, const std::vector<AssetEntry>& entries)
{
    std::vector<std::uint8_t> categories, tags, classes;
    for (const AssetEntry& e : entries) {
        categories.push_back(static_cast<std::uint8_t>(e.category));
        tags.push_back(TagBitsOf(e.meaning));
        classes.push_back(static_cast<std::uint8_t>(GenderClassOfMeaning(e.meaning)));
    }
    WriteNumbers(out, "const std::uint8_t kCategoryOf[]", categories);
    WriteNumbers(out, "const std::uint8_t kTagBits[]", tags);
    WriteNumbers(out, "const std::uint8_t kGenderClass[]", classes);
}

// The entries of each key, in entry order, each once however many of its
// keys it is: a search reads only the entries of the text's keys.
void WriteEntriesByKey(std::ostream& out, std::size_t keyCount,
                       std::initializer_list<const std::vector<std::uint32_t>*> keysOfEntries)
{
    std::vector<std::vector<std::uint32_t>> entriesOf(keyCount);
    const std::size_t entryCount = (*keysOfEntries.begin())->size();
    for (std::uint32_t entry = 0; entry < entryCount; ++entry) {
        for (const std::vector<std::uint32_t>* keys : keysOfEntries) {
            std::vector<std::uint32_t>& entries = entriesOf[(*keys)[entry]];
            if (entries.empty() || entries.back() != entry)
                entries.push_back(entry);
        }
    }
    std::vector<std::uint32_t> offsets{0};
    std::vector<std::uint32_t> all;
    for (const std::vector<std::uint32_t>& entries : entriesOf) {
        all.insert(all.end(), entries.begin(), entries.end());
        offsets.push_back(static_cast<std::uint32_t>(all.size()));
    }
    WriteNumbers(out, "const std::uint32_t kSoundKeyEntryOffset[]", offsets);
    WriteNumbers(out, "const std::uint32_t kSoundKeyEntries[]", all);
}

// Keys are computed here once, so that a search only looks them up.
void WriteSoundKeys(std::ostream& out, const std::vector<AssetEntry>& entries)
{
    std::vector<MetaphoneKeys> keys;
    std::vector<std::string> skeletons, alternateSkeletons;
    std::set<std::string> distinct;
    for (const AssetEntry& e : entries) {
        keys.push_back(SoundKeysOf(e.name));
        skeletons.push_back(SoundSkeletonOf(e.name));
        alternateSkeletons.push_back(SoundSkeletonOf(e.name, SkeletonReading::Alternate));
        distinct.insert(keys.back().Primary);
        distinct.insert(keys.back().Alternate);
        distinct.insert(skeletons.back());
        distinct.insert(alternateSkeletons.back());
    }
    const std::vector<std::string> sorted(distinct.begin(), distinct.end());
    WriteTexts(out, "kSoundKeyTexts", "kSoundKeyOffset", sorted);
    out << "const std::size_t kSoundKeyCount = " << sorted.size() << ";\n\n";
    const auto numberOf = [&](const std::string& key) {
        return static_cast<std::uint32_t>(std::ranges::lower_bound(sorted, key) - sorted.begin());
    };
    std::vector<std::uint32_t> primary, alternate, skeleton, alternateSkeleton;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        primary.push_back(numberOf(keys[i].Primary));
        alternate.push_back(numberOf(keys[i].Alternate));
        skeleton.push_back(numberOf(skeletons[i]));
        alternateSkeleton.push_back(numberOf(alternateSkeletons[i]));
    }
    WriteNumbers(out, "const std::uint32_t kPrimarySoundKey[]", primary);
    WriteNumbers(out, "const std::uint32_t kAlternateSoundKey[]", alternate);
    WriteNumbers(out, "const std::uint32_t kSkeletonSoundKey[]", skeleton);
    WriteNumbers(out, "const std::uint32_t kAlternateSkeletonSoundKey[]", alternateSkeleton);
    WriteEntriesByKey(out, sorted.size(), {&primary, &alternate, &skeleton, &alternateSkeleton});
}

// U.S. births of every year and both sexes per name, lowered.
using BirthsByName = std::map<std::string, long, std::less<>>;

BirthsByName ReadBirthsByName(const std::string& popularityPath, const std::string& birthsPath)
{
    std::ifstream birthsIn = OpenAsset(birthsPath);
    const YearTotals totals = ReadYearTotals(birthsIn, birthsPath);
    std::ifstream popularityIn = OpenAsset(popularityPath);
    BirthsByName births;
    for (const PopularityRecord& record : ReadPopularityRecords(popularityIn, popularityPath, totals)) {
        long& sum = births[LowerAscii(record.name)];
        for (long count : record.births)
            sum += count;
    }
    return births;
}

// How common each entry's spelling is: twice the tens' logarithm of its
// births, rounded down (0 for none), so that a level stands for about
// three times more.
void WriteSpellingCommonness(std::ostream& out, const std::vector<AssetEntry>& entries, const BirthsByName& births)
{
    std::vector<std::uint8_t> levels;
    levels.reserve(entries.size());
    for (const AssetEntry& e : entries) {
        const auto found = births.find(LowerAscii(WithoutHomonymNumber(e.name)));
        const long count = found == births.end() ? 0 : found->second;
        levels.push_back(count < 1 ? 0
                                   : static_cast<std::uint8_t>(std::floor(2 * std::log10(static_cast<double>(count)))));
    }
    WriteNumbers(out, "const std::uint8_t kSpellingCommonness[]", levels);
}

void WriteSource(std::ostream& out, const std::vector<AssetEntry>& entries, const BirthsByName& births)
{
    out << "// Generated from the name asset by generate_name_data; do not edit.\n"
           "#include \"core/name_data.h\"\n\nnamespace tamsel::data {\n\n";
    out << "const std::size_t kEntryCount = " << entries.size() << ";\n\n";
    WriteTableStarts(out, entries);
    const std::vector<std::uint32_t> nameAt = WriteEntries(out, entries);
    std::vector<std::string> names, meanings;
    for (const AssetEntry& e : entries) {
        names.push_back(e.name);
        meanings.push_back(e.meaning);
    }
    WriteLowered(out, "kLoweredNames", "kLoweredNameOffset", names);
    WriteLowered(out, "kLoweredMeanings", "kLoweredMeaningOffset", meanings);
    WriteListOrder(out, entries, nameAt);
    WriteSoundKeys(out, entries);
    WriteSpellingCommonness(out, entries, births);
    WriteClassifications(out, entries);
    out << "} // namespace tamsel::data\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: generate_name_data <names.tsv> <popularity.tsv> <births.tsv> <output.cpp>\n";
        return 2;
    }
    try {
        const std::vector<AssetEntry> entries = ReadAsset(argv[1]);
        const BirthsByName births = ReadBirthsByName(argv[2], argv[3]);
        WriteGeneratedSource(argv[4], [&](std::ostream& out) { WriteSource(out, entries, births); });
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
