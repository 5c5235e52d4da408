#include "bench/shortlist_compare_bench.h"

#include "bench/bench_cases.h"
#include "bench/report_table.h"

#include "core/favourite_names.h"
#include "core/shortlist_comparison.h"
#include "core/shortlist_text.h"
#include "core/text_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tamsel::bench {
namespace {

constexpr int kLargeList = 100'000;
constexpr int kHalfList = kLargeList / 2;
constexpr double kMaxCompareMs = 200.0;

const std::string kCompareLarge = BenchmarkName("Shortlists", "Compare2x100k");
const std::string kReadAndCompare = BenchmarkName("Shortlists", "ReadAndCompare2x100k");
const std::string kCompareHalf = BenchmarkName("Shortlists", "Compare2x50k");
const std::string kSortBaseline = BenchmarkName("Shortlists", "SortBaseline2x100k");

// A list as a favourites file holds it: names in no order, most of them
// rated. The two people share every other name, in other letter cases.
std::string ListBytes(int names, bool theirs)
{
    std::vector<std::string> lines;
    std::mt19937 random(theirs ? 11 : 7);
    for (int i = 0; i < names; ++i) {
        const int number = theirs ? i * 2 : i * 2 + i % 2;
        std::string line = theirs ? "NAME " : "Name ";
        line += std::to_string(number);
        line += '\n';
        line.append(random() % 6, '\t');
        if (line.back() == '\t')
            line += '\n';
        lines.push_back(std::move(line));
    }
    std::ranges::shuffle(lines, random);
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line;
    return bytes;
}

struct ListPair {
    std::string Mine;
    std::string Theirs;
};

const ListPair& ListsOf(int names)
{
    static const ListPair large{ListBytes(kLargeList, false), ListBytes(kLargeList, true)};
    static const ListPair half{ListBytes(kHalfList, false), ListBytes(kHalfList, true)};
    return names == kLargeList ? large : half;
}

// The two lists as read, and laid side by side.
void RunCompare(benchmark::State& state, int names)
{
    const ListPair& lists = ListsOf(names);
    const FavouriteNames mine = FavouriteNames::FromBytes(lists.Mine);
    const FavouriteNames theirs = FavouriteNames::FromBytes(ShortlistTextToUtf8(lists.Theirs));
    std::size_t both = 0;
    for (auto _ : state)
        both = CompareShortlists(mine, theirs).Both.size();
    if (both != static_cast<std::size_t>(names / 2))
        state.SkipWithError("the lists do not share every other name");
}

// From the bytes of both files, in no order, as the command line does it.
void RunReadAndCompare(benchmark::State& state)
{
    const ListPair& lists = ListsOf(kLargeList);
    for (auto _ : state) {
        const FavouriteNames mine = FavouriteNames::FromBytes(lists.Mine);
        const FavouriteNames theirs = FavouriteNames::FromBytes(ShortlistTextToUtf8(lists.Theirs));
        benchmark::DoNotOptimize(CompareShortlists(mine, theirs).Both.data());
    }
}

void RunSortBaseline(benchmark::State& state)
{
    const ListPair& lists = ListsOf(kLargeList);
    for (auto _ : state) {
        std::vector<std::string> mine = SplitLines(lists.Mine);
        std::vector<std::string> theirs = SplitLines(lists.Theirs);
        std::ranges::sort(mine);
        std::ranges::sort(theirs);
        benchmark::DoNotOptimize(mine.data());
        benchmark::DoNotOptimize(theirs.data());
    }
}

// CPU time: on a machine shared with other work the time that passes says
// more about the others than about the comparison.
double MillisecondsOf(const Timings& timings, const std::string& name)
{
    const auto found = timings.find(name);
    return found == timings.end() ? 0.0 : found->second.CpuNs / 1e6;
}

ReportRow CompareRow(const Timings& timings, const std::string& name)
{
    ReportRow row{name, "n/a", Formatted("< %.0f ms", kMaxCompareMs), "-", ""};
    const double ms = MillisecondsOf(timings, name);
    if (ms == 0.0)
        return row;
    row.Value = Milliseconds(ms);
    row.Result = Verdict(ms < kMaxCompareMs);
    if (const double base = MillisecondsOf(timings, kSortBaseline); base > 0.0)
        row.Note = Formatted("%.2fx ", ms / base) + kSortBaseline;
    return row;
}

// Twice the names take 2.1 times as long when the work grows as n log n,
// and 4 times as long when it grows as n squared.
ReportRow GrowthRow(const Timings& timings)
{
    ReportRow row{"Shortlists/Compare 100k over 50k", "n/a", "< 3.00x (n log n: 2.1x)", "-", ""};
    const double large = MillisecondsOf(timings, kCompareLarge);
    const double half = MillisecondsOf(timings, kCompareHalf);
    if (large == 0.0 || half == 0.0)
        return row;
    row.Value = Formatted("%.2fx", large / half);
    row.Result = Verdict(large / half < 3.0);
    return row;
}

} // namespace

void RegisterShortlistCompareBenchmarks()
{
    benchmark::RegisterBenchmark(kCompareLarge.c_str(), RunCompare, kLargeList)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kCompareHalf.c_str(), RunCompare, kHalfList)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kReadAndCompare.c_str(), RunReadAndCompare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kSortBaseline.c_str(), RunSortBaseline)->Unit(benchmark::kMillisecond);
}

void PrintShortlistCompareReport(std::ostream& out, const Timings& timings)
{
    PrintReport(out,
                "Shortlists compared (two people's lists of 100,000 names, CPU time; ratio to a plain sort of both)",
                {CompareRow(timings, kCompareLarge), CompareRow(timings, kReadAndCompare), GrowthRow(timings)});
}

} // namespace tamsel::bench
