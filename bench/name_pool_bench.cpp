/*
 * Measures generating names from very large lists: the time through Google Benchmark, the peak
 * memory through a second process running this same program. RunPoolGenerate writes the list, lets
 * PeakBytesInChild start the child, whose MeasurePoolPeak prints one number into a pipe, and then
 * times the same Generate call itself. File sizes and peaks wait in the map behind Figures() until
 * the report joins them with the timings. A separate process is needed because the peak covers a
 * process's whole life and does not fall when memory is freed.
 */
#include "bench/name_pool_bench.h"

#include "bench/bench_cases.h"
#include "bench/report_table.h"

#include "core/name_pool.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tamsel::bench {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kPoolFamily = "PoolGenerate";
constexpr double kMaxPeakPerByte = 3.0;
constexpr double kPeakAllowanceMb = 50.0;
constexpr double kMaxGenerateMs = 1000.0;

// Bytes is a function and not a text, so that the large content is built only when its file is
// written.
struct ListCase {
    std::string_view Label;
    std::string_view FileName;
    std::string (*Bytes)();
};

// Just under the size limit: line ends only.
std::string BlankLines()
{
    std::string bytes;
    for (std::size_t i = 0; i < kMaxNameListBytes / 2; ++i)
        bytes.append("\r\n");
    return bytes;
}

// 5 million names of four letters, 30 MB with their line ends.
std::string ShortNames()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letter(0, 25);
    std::string bytes;
    // Four letters and a two-byte line end make 6 bytes a name, 30,000,000 in all, reserved at
    // once so that the string does not grow by copying.
    bytes.reserve(5'000'000 * 6);
    for (int i = 0; i < 5'000'000; ++i) {
        bytes += static_cast<char>('A' + letter(random));
        for (int j = 0; j < 3; ++j)
            bytes += static_cast<char>('a' + letter(random));
        bytes.append("\r\n");
    }
    return bytes;
}

// One-letter names, 32 MiB: the most names a list can hold, each costing the
// pool more than its two bytes.
std::string OneLetterNames()
{
    std::string bytes;
    bytes.reserve(kMaxNameListBytes);
    // Two bytes a name: 32 MiB is 33,554,432 bytes, so 16,777,216 names.
    for (std::size_t i = 0; i < kMaxNameListBytes / 2; ++i)
        bytes.append("a\n");
    return bytes;
}

constexpr ListCase kLists[] = {
    {"BlankLines32MiB", "Blank.txt", BlankLines},
    {"OneLetter32MiB", "OneLetter.txt", OneLetterNames},
    {"ShortNames5M", "Short.txt", ShortNames},
};

fs::path ListFolder()
{
    static const fs::path folder = [] {
        const fs::path made = fs::temp_directory_path() / ("tamsel-pool-bench-" + std::to_string(getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

// Writes the list once per run; the folder goes when the program ends.
std::uintmax_t PrepareList(const ListCase& list)
{
    const fs::path path = ListFolder() / list.FileName;
    // The library may call a benchmark function several times while it settles on an iteration
    // count; later calls find the file already there.
    if (!fs::exists(path))
        std::ofstream(path, std::ios::binary) << list.Bytes();
    // A static initialiser runs once, so the handler is registered once for all the lists.
    // ListFolder() has been called above, so its static path was complete before the registration
    // and is destroyed only after the handler has used it.
    static const bool cleanup = [] { return std::atexit([] { fs::remove_all(ListFolder()); }) == 0; }();
    (void)cleanup;
    return fs::file_size(path);
}

std::vector<std::string> Generate(const std::string& folder, const std::string& fileName)
{
    // Splits the name at its last dot: "Short.txt" gives "Short" and ".txt".
    const CategoryFile file{fileName.substr(0, fileName.rfind('.')), ".txt"};
    const NamePool pool = BuildNamePool(folder, std::span(&file, 1));
    // The fixed seed makes the child and each timed pass draw the same names.
    SeededRandomSource random(1);
    return DrawFromPool(pool.Names, 300, random);
}

std::optional<double> PeakBytesInChild(const ListCase& list)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipe takes the place of the child's standard output, so what it prints arrives here.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // This link leads to the running program's own file, whatever path it was started by.
    std::string program = fs::read_symlink("/proc/self/exe").string();
    std::string argument(kPoolPeakArgument), folder = ListFolder().string(), fileName(list.FileName);
    char* argv[] = {program.data(), argument.data(), folder.data(), fileName.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Closed before reading: with a write end still open here, read would wait for ever if the
    // child ended without printing.
    close(pipeEnds[1]);
    char text[64] = {};
    // One byte is kept back, so that the zeroed buffer still ends in the zero atof needs.
    const ssize_t got = failed ? -1 : read(pipeEnds[0], text, sizeof text - 1);
    close(pipeEnds[0]);
    // Collects the ended child, so that it does not stay as a zombie. Its exit code is not needed:
    // a child without a figure prints nothing, read gives 0 and the result is empty.
    if (!failed)
        waitpid(child, nullptr, 0);
    return got > 0 ? std::optional<double>(std::atof(text)) : std::nullopt;
}

struct PoolFigures {
    double FileBytes = 0;
    std::optional<double> PeakBytes;
};

std::map<std::string, PoolFigures>& Figures()
{
    static std::map<std::string, PoolFigures> figures;
    return figures;
}

void RunPoolGenerate(benchmark::State& state, const ListCase* list)
{
    const auto fileBytes = static_cast<double>(PrepareList(*list));
    const std::string name = BenchmarkName(kPoolFamily, list->Label);
    // Measured once for each name, however often the library calls this function. An empty result
    // is stored as well and not tried again.
    if (!Figures().contains(name))
        Figures()[name] = {fileBytes, PeakBytesInChild(*list)};
    const std::string folder = ListFolder().string(), fileName(list->FileName);
    for (auto _ : state)
        benchmark::DoNotOptimize(Generate(folder, fileName));
    if (const auto peak = Figures()[name].PeakBytes)
        state.counters["peak/bytes"] = *peak / fileBytes;
}

double PeakTargetBytes(double fileBytes)
{
    // All in bytes: a file of 30,000,000 may peak at 3 * 30,000,000 + 50,000,000 = 140,000,000.
    return kMaxPeakPerByte * fileBytes + kPeakAllowanceMb * 1e6;
}

ReportRow PeakRow(const std::string& name)
{
    ReportRow row{name + " peak", "n/a", Formatted("<= %.0fx+50MB", kMaxPeakPerByte), "-", ""};
    const auto found = Figures().find(name);
    // The row stays "n/a" both when the benchmark did not run and when the child gave no figure.
    if (found != Figures().end() && found->second.PeakBytes) {
        const PoolFigures& figures = found->second;
        row.Value = Formatted("%.2fx bytes", *figures.PeakBytes / figures.FileBytes);
        row.Result = Verdict(*figures.PeakBytes <= PeakTargetBytes(figures.FileBytes));
        row.Note = Megabytes(*figures.PeakBytes / 1024) + " for " + Megabytes(figures.FileBytes / 1024);
    }
    return row;
}

ReportRow TimeRow(const Timings& timings, const std::string& name)
{
    ReportRow row{name + " time", "n/a", Formatted("< %.0f ms", kMaxGenerateMs), "-", ""};
    if (const auto found = timings.find(name); found != timings.end()) {
        row.Value = Milliseconds(found->second.RealNs / 1e6);
        // The verdict goes by elapsed time; processor time is only noted.
        row.Result = Verdict(found->second.RealNs / 1e6 < kMaxGenerateMs);
        row.Note = "cpu " + Milliseconds(found->second.CpuNs / 1e6);
    }
    return row;
}

} // namespace

int MeasurePoolPeak(const char* folder, const char* fileName)
{
    // Has to come before the status file is read, so that the peak includes this work.
    benchmark::DoNotOptimize(Generate(folder, fileName));
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // Skips the six characters of the label and turns kB into bytes: "VmHWM:   100000 kB"
            // prints 102400000, which the parent reads back.
            std::printf("%.0f\n", std::atof(line.c_str() + 6) * 1024);
            return 0;
        }
    }
    return 1;
}

void RegisterNamePoolBenchmarks()
{
    // The benchmarks keep the address of `list` and use it after this function has returned. It
    // must therefore be a reference into kLists, which lasts as long as the program, and not a
    // copy.
    for (const ListCase& list : kLists)
        benchmark::RegisterBenchmark(BenchmarkName(kPoolFamily, list.Label).c_str(), RunPoolGenerate, &list)
            ->Unit(benchmark::kMillisecond);
}

void PrintNamePoolReport(std::ostream& out, const Timings& timings)
{
    std::vector<ReportRow> rows;
    for (const ListCase& list : kLists) {
        const std::string name = BenchmarkName(kPoolFamily, list.Label);
        rows.push_back(PeakRow(name));
        rows.push_back(TimeRow(timings, name));
    }
    PrintReport(out, "Name pool (Generate on a list at the size limit; peak of a fresh process)", rows);
}

} // namespace tamsel::bench
