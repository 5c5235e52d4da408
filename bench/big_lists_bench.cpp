/*
 * Times two heavy jobs of the core library, each beside a plainer baseline on the same data, and
 * reports the ratios. The input is made once, on first use, by function-local statics, in a
 * temporary folder of this process that an exit handler removes. Registration has to come before
 * the benchmark run and the report after it, since the report looks up the timings by the
 * registered names.
 */
#include "bench/big_lists_bench.h"

#include "bench/bench_cases.h"
#include "bench/report_table.h"

#include "core/category_files.h"
#include "core/favourite_names.h"
#include "core/favourites_file.h"
#include "core/name_list_folders.h"
#include "core/text_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace tamsel::bench {
namespace fs = std::filesystem;
namespace {

constexpr int kFavourites = 500'000;
constexpr int kListsPerFolder = 20'000;
// The targets are only compared in RowOf, so they change the verdict and not the run.
constexpr double kMaxFavouritesMs = 1000.0;
constexpr double kMaxMergeMs = 300.0;

// Each name serves both to register a benchmark and to find its timing in RowOf, so the two stay
// in step.
const std::string kFavouritesLoad = BenchmarkName("BigLists", "FavouritesLoad500k");
const std::string kSortBaseline = BenchmarkName("BigLists", "SortBaseline500k");
const std::string kMerge = BenchmarkName("BigLists", "MergeNameFolders2x20k");
const std::string kListBaseline = BenchmarkName("BigLists", "ListBaseline2x20k");

fs::path WorkFolder()
{
    static const fs::path folder = [] {
        const fs::path made = fs::temp_directory_path() / ("tamsel-big-lists-bench-" + std::to_string(getpid()));
        fs::create_directories(made);
        // Registered while `folder` is still being initialised, so at exit `folder` is destroyed
        // before the handler runs. That is why the handler builds the path again instead of using
        // it.
        std::atexit(
            [] { fs::remove_all(fs::temp_directory_path() / ("tamsel-big-lists-bench-" + std::to_string(getpid()))); });
        return made;
    }();
    return folder;
}

// "N" and the number in base 36: short, so that half a million of them stay
// under the favourites file's size limit, as 4.2 MB of real names did.
std::string ShortName(int number)
{
    // The lowest digit comes out first, so each is inserted at the front: 36 gives "N10" and 1295
    // gives "Nzz". For 0 the loop does not run and the name is "N" alone, which no other number
    // gives.
    std::string name;
    for (; number > 0; number /= 36)
        name.insert(name.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[number % 36]);
    return "N" + name;
}

// Half a million different names, shuffled, as a favourites file holds them.
const std::string& FavouritesBytes()
{
    static const std::string bytes = [] {
        std::vector<std::string> names;
        for (int i = 0; i < kFavourites; ++i)
            names.push_back(ShortName(i));
        // The fixed seed repeats the same order on each run, so that timings can be compared.
        std::shuffle(names.begin(), names.end(), std::mt19937(7));
        std::string joined;
        for (const std::string& name : names)
            joined.append(name).append("\n");
        return joined;
    }();
    return bytes;
}

const std::string& FavouritesPath()
{
    static const std::string path = [] {
        const std::string made = (WorkFolder() / "Favourites.txt").string();
        // The temporary stream is closed at the end of this statement, so the bytes are written
        // out before anyone gets the path.
        std::ofstream(made, std::ios::binary) << FavouritesBytes();
        return made;
    }();
    return path;
}

// The Name folder beside the program and the user's own: every list of the
// second replaces one of the first.
std::vector<std::string> NameFolders()
{
    // Both callers ask for the folders before their timed loops, so writing the 40,000 small files
    // is not measured.
    static const std::vector<std::string> folders = [] {
        std::vector<std::string> made;
        for (const char* name : {"shipped", "user"}) {
            const fs::path folder = WorkFolder() / name;
            fs::create_directories(folder);
            for (int i = 0; i < kListsPerFolder; ++i)
                std::ofstream(folder / ("List " + std::to_string(i) + ".txt")) << "Anna\n";
            made.push_back(folder.string());
        }
        return made;
    }();
    return folders;
}

void RunFavouritesLoad(benchmark::State& state)
{
    const std::string& path = FavouritesPath();
    std::size_t loaded = 0;
    for (auto _ : state) {
        // A new, empty list for each pass, so that each does the same work.
        FavouriteNames names;
        // A true result means an error here.
        if (LoadFavourites(path, names))
            state.SkipWithError("the favourites file could not be read");
        loaded = names.size();
    }
    // A load that dropped names would look fast, so a wrong count turns the figure into an error.
    if (loaded != static_cast<std::size_t>(kFavourites))
        state.SkipWithError("the favourites file does not hold every name");
}

void RunSortBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        // Split again on each pass, since the sort leaves its lines in order; the baseline's time
        // therefore includes the split.
        std::vector<std::string> lines = SplitLines(FavouritesBytes());
        std::ranges::sort(lines);
        benchmark::DoNotOptimize(lines.data());
    }
}

void RunMerge(benchmark::State& state)
{
    const std::vector<std::string> folders = NameFolders();
    for (auto _ : state)
        benchmark::DoNotOptimize(MergeNameLists(folders));
}

void RunListBaseline(benchmark::State& state)
{
    const std::vector<std::string> folders = NameFolders();
    for (auto _ : state) {
        for (const std::string& folder : folders)
            benchmark::DoNotOptimize(ListFiles(folder, kNameListMask));
    }
}

// The row starts as "n/a" and stays so if the benchmark did not run, as with a filter. The ratio
// is added only if the baseline ran too: 400,000,000 ns against 160,000,000 ns gives 400 ms and a
// note beginning "2.50x ".
ReportRow RowOf(const Timings& timings, const std::string& name, const std::string& baseline, double targetMs)
{
    ReportRow row{name, "n/a", Formatted("< %.0f ms", targetMs), "-", ""};
    const auto found = timings.find(name);
    if (found == timings.end())
        return row;
    const double ms = found->second.RealNs / 1e6;
    row.Value = Milliseconds(ms);
    row.Result = Verdict(ms < targetMs);
    if (const auto base = timings.find(baseline); base != timings.end())
        row.Note = Formatted("%.2fx ", found->second.RealNs / base->second.RealNs) + baseline;
    return row;
}

} // namespace

void RegisterBigListBenchmarks()
{
    benchmark::RegisterBenchmark(kFavouritesLoad.c_str(), RunFavouritesLoad)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kSortBaseline.c_str(), RunSortBaseline)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kMerge.c_str(), RunMerge)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kListBaseline.c_str(), RunListBaseline)->Unit(benchmark::kMillisecond);
}

void PrintBigListReport(std::ostream& out, const Timings& timings)
{
    PrintReport(out, "Big lists (the user's favourites and Name folders; ratio to a baseline of the same size)",
                {RowOf(timings, kFavouritesLoad, kSortBaseline, kMaxFavouritesMs),
                 RowOf(timings, kMerge, kListBaseline, kMaxMergeMs)});
}

} // namespace tamsel::bench
