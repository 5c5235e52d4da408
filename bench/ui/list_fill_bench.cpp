/*
 * Times the same searches at three depths: the core search alone, the search through the window
 * into its list model, and that plus layout and paint. The two window runs share RunFill and one
 * window, which is emptied before each timed part. The family names pair a case's runs by label
 * for the report.
 */
#include "bench/ui/list_fill_bench.h"

#include "bench/bench_cases.h"
#include "bench/ui/list_fill_window.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tamsel::bench::ui {
namespace {

void RunCoreSearch(benchmark::State& state, const ListCase& listCase)
{
    const SearchOptions options;
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<std::string_view> names = Search(listCase.Text, listCase.Method, options);
        found = names.size();
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["found"] = static_cast<double>(found);
}

// Every iteration starts from an empty list, as a search after a search
// that found nothing; emptying it is not timed.
void RunFill(benchmark::State& state, ListFillWindow& window, const ListCase& listCase, bool paint)
{
    // Taken from an untimed core search, so the list is checked against the search itself and not
    // a fixed number.
    const int expected = static_cast<int>(Search(listCase.Text, listCase.Method, SearchOptions{}).size());
    for (auto _ : state) {
        state.PauseTiming();
        window.Empty();
        window.Prepare(listCase);
        // Read after Empty(), which paints the empty list, so that paint is not mistaken for the
        // result's.
        const int paintsBefore = window.ListPaints();
        state.ResumeTiming();
        window.Search();
        if (paint)
            window.Settle();
        if (window.RowCount() != expected) {
            state.SkipWithError("the list does not hold the search's result");
            break;
        }
        // A paint alone does not prove layout, so the list must also scroll; a painted case
        // therefore needs more names than fit in view.
        if (paint && (window.ListPaints() == paintsBefore || !window.ListScrolls())) {
            state.SkipWithError("the list was not laid out and painted");
            break;
        }
    }
    state.counters["rows"] = expected;
}

// UseRealTime makes the library judge the run by wall-clock time instead of processor time.
void Register(std::string_view family, const ListCase& listCase, auto runner, auto... arguments)
{
    benchmark::RegisterBenchmark(BenchmarkName(family, listCase.Label).c_str(), runner, arguments...)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

void RegisterListFillBenchmarks(ListFillWindow& window)
{
    for (const ListCase& listCase : kListCases) {
        Register(kCoreSearchFamily, listCase, RunCoreSearch, listCase);
        // The arguments are stored by value and a QObject cannot be copied, hence std::ref; the
        // window must outlive the runs.
        Register(kListFillFamily, listCase, RunFill, std::ref(window), listCase, false);
        Register(kListPaintedFamily, listCase, RunFill, std::ref(window), listCase, true);
    }
}

} // namespace tamsel::bench::ui
