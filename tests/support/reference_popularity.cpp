/*
 * Loads two tab-separated files into maps on first use and answers each query by lookups and plain
 * arithmetic. For a dictionary entry, the shown name is cut to a key, looked up for each sex its
 * meaning allows, and the figures found are merged; Passes then holds them against a filter.
 * Changed walks the records of one sex instead. Both judge trends through the same ratio and
 * limits, so they cannot disagree on what counts as rising or falling.
 */
#include "reference_popularity.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tamsel::test {
namespace {

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // tolower is undefined for negative values, which a plain char may hold for bytes above 127,
    // hence the cast to unsigned char.
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    // getline yields no part after a final separator, so the empty one is added here: "a,b," gives
    // "a", "b" and "". A row whose last column is empty thus keeps that field, and at() does not
    // throw on it. An empty text gives no parts.
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

std::ifstream OpenAsset(const char* path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(std::string("cannot read ") + path);
    std::string header;
    // The first line holds the headings; reading it here leaves the file at the first data row.
    std::getline(file, header);
    return file;
}

// "Anna [2]" -> "Anna", "Daisy []1" -> "Daisy", "Ridgley " -> "Ridgley": a
// last word of nothing but digits and brackets, at least one of each, is
// the number that tells homonyms apart, however its brackets stand.
std::string KeyOfShownName(std::string_view name)
{
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    const std::size_t blank = name.rfind(' ');
    if (blank != std::string_view::npos) {
        const std::string_view word = name.substr(blank + 1);
        const auto digits = std::count_if(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
        const auto brackets = std::count_if(word.begin(), word.end(), [](char c) { return c == '[' || c == ']'; });
        // "[2]" has 1 digit and 2 brackets, 3 characters in all, and is cut. A bare "2" has no
        // bracket and "[2a]" has a character of neither kind, so both stay part of the name.
        if (digits > 0 && brackets > 0 && static_cast<std::size_t>(digits + brackets) == word.size())
            name = name.substr(0, blank);
    }
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    return std::string(name);
}

double CountedShare(long births, long all)
{
    // Fewer than 5 births count as 5, which keeps the start share above zero and tames tiny
    // numbers: going from 0 to 20 births, with 1000 in all at both ends, is 0.02 / 0.005, a ratio
    // of about 4.
    return static_cast<double>(std::max(births, 5L)) / static_cast<double>(all);
}

// The ratio of the counted shares; 0 when the name has no births at either end.
double Ratio(long startBirths, long startAll, long endBirths, long endAll)
{
    if (startBirths == 0 && endBirths == 0)
        return 0;
    return CountedShare(endBirths, endAll) / CountedShare(startBirths, startAll);
}

Trend TrendOfRatio(double ratio)
{
    // Ratio gives 0 for a name without births at either end; Any stands here for "no trend", so
    // such a name matches none of the three real directions.
    if (ratio == 0)
        return Trend::Any;
    // Both limits belong to the outer bands, and 0.8 is 1 / 1.25, so growth and its exact reversal
    // are judged alike. A ratio of 1.3 is Rising, 1.0 Steady and 0.7 Falling.
    return ratio >= 1.25 ? Trend::Rising : ratio <= 0.8 ? Trend::Falling : Trend::Steady;
}

} // namespace

long ReferencePopularity::Record::BirthsIn(int year) const
{
    // A record from 1990 with 3 counts covers 1990 to 1992; 1989 gives index -1 and 1993 gives 3,
    // and both yield 0.
    const int index = year - firstYear;
    return index >= 0 && index < static_cast<int>(births.size()) ? births[static_cast<std::size_t>(index)] : 0;
}

const ReferencePopularity& ReferencePopularity::Get()
{
    static const ReferencePopularity reference;
    return reference;
}

ReferencePopularity::ReferencePopularity()
{
    std::ifstream popularity = OpenAsset(TAMSEL_POPULARITY_ASSET);
    for (std::string line; std::getline(popularity, line);) {
        const std::vector<std::string> fields = Split(line, '\t');
        Record record;
        record.name = fields.at(0);
        record.firstYear = std::stoi(fields.at(2));
        for (const std::string& births : Split(fields.at(3), ','))
            record.births.push_back(std::stol(births));
        // The first four characters of a pair are the year, the fifth is a separator and the rest
        // is the rank. A final ';' leaves an empty part, which is skipped.
        for (const std::string& pair : Split(fields.at(4), ';')) {
            if (!pair.empty())
                record.ranks[std::stoi(pair.substr(0, 4))] = std::stoi(pair.substr(5));
        }
        // The sex letter goes last and is not lowered; Find builds the same key, and Changed reads
        // the sex from its last character. It must be built before the record is moved away.
        const std::string key = Lowered(record.name) + fields.at(1);
        keysInOrder_.push_back(key);
        records_[key] = std::move(record);
    }
    std::ifstream births = OpenAsset(TAMSEL_BIRTHS_ASSET);
    for (std::string line; std::getline(births, line);) {
        const std::vector<std::string> fields = Split(line, '\t');
        allBirths_[{std::stoi(fields.at(0)), fields.at(1).at(0)}] = std::stol(fields.at(2));
    }
}

const ReferencePopularity::Record* ReferencePopularity::Find(std::string_view name, char sex) const
{
    const auto found = records_.find(Lowered(name) + sex);
    return found == records_.end() ? nullptr : &found->second;
}

long ReferencePopularity::AllBirths(int year, char sex) const
{
    const auto found = allBirths_.find({year, sex});
    return found == allBirths_.end() ? 0 : found->second;
}

ReferencePopularity::EntryFigures ReferencePopularity::FiguresOf(std::string_view name, std::string_view meaning,
                                                                 int year, int spanStart) const
{
    const bool boy = meaning.find("[B]") != std::string_view::npos;
    const bool girl = meaning.find("[G]") != std::string_view::npos;
    std::string sexes;
    // "[G]" alone gives "F", "[B]" alone gives "M"; both tags, or neither, give "FM".
    if (girl || !boy)
        sexes += 'F';
    if (boy || !girl)
        sexes += 'M';
    EntryFigures figures;
    long startBirths = 0, startAll = 0, endAll = 0;
    for (char sex : sexes) {
        const Record* record = Find(KeyOfShownName(name), sex);
        // A sex without a record adds nothing, not even its total births, so a name known only for
        // girls is measured against girls alone.
        if (!record)
            continue;
        figures.hasRecords = true;
        figures.everRanked = figures.everRanked || !record->ranks.empty();
        const auto rank = record->ranks.find(year);
        // The smaller rank is the better one, and 0 means none yet: ranks 17 and 5 end as 5.
        if (rank != record->ranks.end() && (figures.rank == 0 || rank->second < figures.rank))
            figures.rank = rank->second;
        figures.births += record->BirthsIn(year);
        startBirths += record->BirthsIn(spanStart);
        startAll += AllBirths(spanStart, sex);
        endAll += AllBirths(year, sex);
    }
    if (figures.hasRecords)
        figures.ratio = Ratio(startBirths, startAll, figures.births, endAll);
    return figures;
}

bool ReferencePopularity::Passes(std::string_view name, std::string_view meaning, const PopularityFilter& filter) const
{
    const int year = filter.Year == 0 ? 2024 : filter.Year;
    // The span never starts before 1880: year 1885 with a span of 10 starts at 1880, not 1875.
    const EntryFigures figures = FiguresOf(name, meaning, year, std::max(1880, year - filter.Span));
    // Rank 0 has to be ruled out first, or an unranked name would count as being in every top
    // list. OutsideTop therefore lets unranked names through.
    const bool inTop = figures.rank != 0 && figures.rank <= filter.TopCount;
    bool band = true;
    switch (filter.Band) {
    case RankBand::Any:
        break;
    case RankBand::Top:
        band = inTop;
        break;
    case RankBand::OutsideTop:
        band = !inTop;
        break;
    case RankBand::NeverTop1000:
        band = !figures.everRanked;
        break;
    case RankBand::NoRecords:
        band = !figures.hasRecords;
        break;
    }
    return band && (filter.Direction == Trend::Any || TrendOfRatio(figures.ratio) == filter.Direction);
}

std::vector<std::pair<std::string, double>> ReferencePopularity::Changed(int year, char sex, int span,
                                                                         bool rising) const
{
    std::vector<std::pair<std::string, double>> changed;
    for (const std::string& key : keysInOrder_) {
        if (key.back() != sex)
            continue;
        const Record& record = records_.at(key);
        const double ratio = Ratio(record.BirthsIn(year - span), AllBirths(year - span, sex), record.BirthsIn(year),
                                   AllBirths(year, sex));
        if (TrendOfRatio(ratio) == (rising ? Trend::Rising : Trend::Falling))
            changed.emplace_back(record.name, ratio);
    }
    // A stable sort leaves names of equal ratio in the order of the file.
    std::stable_sort(changed.begin(), changed.end(), [rising](const auto& a, const auto& b) {
        return rising ? a.second > b.second : a.second < b.second;
    });
    return changed;
}

} // namespace tamsel::test
