/*
 * Builds a table with a filled and a painted row for each list case, and puts the core search's
 * time in their notes. Timings are looked up by the family and label the benchmarks were
 * registered under, so a case that did not run keeps its row and shows "n/a".
 */
#include "bench/ui/list_fill_report.h"

#include "bench/bench_cases.h"
#include "bench/report_table.h"
#include "bench/ui/list_fill_cases.h"

#include <optional>

namespace tamsel::bench::ui {
namespace {

// Gives nullopt when no benchmark of that name was timed.
std::optional<Timing> TimingOf(const Timings& timings, std::string_view family, std::string_view label)
{
    const auto found = timings.find(BenchmarkName(family, label));
    if (found == timings.end())
        return std::nullopt;
    return found->second;
}

// Only list-everything has a target; the other cases show their times.
ReportRow ListRow(const Timings& timings, std::string_view family, const ListCase& listCase)
{
    // Recognised by the searched text, so a changed label does not lose the target.
    const bool hasTarget = listCase.Text == kListEverythingCode;
    ReportRow row{BenchmarkName(family, listCase.Label), "n/a",
                  hasTarget ? Formatted("< %g ms", kMaxListEverythingMs) : "", hasTarget ? "-" : "", ""};
    const std::optional<Timing> ui = TimingOf(timings, family, listCase.Label);
    if (!ui)
        return row;
    const double milliseconds = ui->RealNs / 1e6;
    row.Value = Milliseconds(milliseconds);
    // Strictly below: exactly 50 ms misses the target.
    if (hasTarget)
        row.Result = Verdict(milliseconds < kMaxListEverythingMs);
    // With 30 ms for the list and 12 ms for the search the note starts "2.5x"; the processor-time
    // ratio follows, worked out the same way. Without the search's timing the note stays empty.
    if (const std::optional<Timing> search = TimingOf(timings, kCoreSearchFamily, listCase.Label))
        row.Note = Formatted("%.1fx", ui->RealNs / search->RealNs) +
                   Formatted(" (cpu %.1fx) of ", ui->CpuNs / search->CpuNs) +
                   BenchmarkName(kCoreSearchFamily, listCase.Label) + " " + Milliseconds(search->RealNs / 1e6);
    return row;
}

} // namespace

void PrintListFillReport(std::ostream& out, const Timings& timings)
{
    std::vector<ReportRow> rows;
    for (const ListCase& listCase : kListCases) {
        rows.push_back(ListRow(timings, kListFillFamily, listCase));
        rows.push_back(ListRow(timings, kListPaintedFamily, listCase));
    }
    PrintReport(out, "List fill through the dictionary page (real time; targets are reported, not enforced)", rows);
}

} // namespace tamsel::bench::ui
