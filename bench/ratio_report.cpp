/*
 * Turns the collected timings into one table of results and targets. Each row finds its time by
 * the name BenchmarkName builds from a family and a label, so both have to match what was
 * registered or the row stays at "n/a". Ratio rows divide the processor time of a search by that
 * of memmem on the same text, while time rows hold the real time against a limit in milliseconds.
 * A MISS is only text in the table and stops nothing.
 */
#include "bench/ratio_report.h"

#include "bench/bench_cases.h"
#include "bench/report_table.h"

#include <optional>
#include <vector>

namespace tamsel::bench {
namespace {

// A search and the list it returns, against memmem over the same texts
// gathering its hits in a vector; on processor time, which a machine busy
// with other work inflates far less than the real time.
constexpr double kMaxRatioToMemmem = 1.2;
// The limits from here down are for the real time of one iteration and are strict: a time equal to
// its limit is a MISS.
constexpr double kMaxListEverythingMs = 10.0;
constexpr double kMaxExactMs = 0.2;
constexpr double kMaxSoundsLikeMs = 2.0;
constexpr double kMaxSpellingsLineMs = 1.0;

// Empty when no run was recorded under the name, so that a caller can tell a missing time from a
// time of zero.
std::optional<Timing> TimingOf(const Timings& timings, const std::string& name)
{
    const auto found = timings.find(name);
    if (found == timings.end())
        return std::nullopt;
    return found->second;
}

std::string Duration(double nanoseconds)
{
    // The unit changes at 0.1 ms: 250000 ns prints as "0.250 ms", 99000 ns as "99.000 us".
    return nanoseconds >= 1e5 ? Formatted("%.3f ms", nanoseconds / 1e6) : Formatted("%.3f us", nanoseconds / 1e3);
}

ReportRow RatioRow(const Timings& timings, std::string_view searchFamily, std::string_view findFamily,
                   std::string_view memmemFamily, std::string_view label)
{
    // The row starts as not measured and is filled in only when both times are there, so a
    // filtered run still prints each row.
    ReportRow row{BenchmarkName(searchFamily, label) + " / " + BenchmarkName(memmemFamily, label), "n/a",
                  Formatted("<= %.1fx", kMaxRatioToMemmem), "-", ""};
    const std::optional<Timing> search = TimingOf(timings, BenchmarkName(searchFamily, label));
    const std::optional<Timing> memmem = TimingOf(timings, BenchmarkName(memmemFamily, label));
    if (search && memmem) {
        const double ratio = search->CpuNs / memmem->CpuNs;
        row.Value = Formatted("%.2fx", ratio);
        // Judged on the unrounded ratio: 1.204 prints as "1.20x" and is still a MISS against 1.2.
        row.Result = Verdict(ratio <= kMaxRatioToMemmem);
        row.Note = Formatted("real %.2fx", search->RealNs / memmem->RealNs);
    }
    // Needs only the search and the find run. Without a memmem time the note is still empty here,
    // and the separator is left out.
    if (const std::optional<Timing> find = TimingOf(timings, BenchmarkName(findFamily, label)); search && find)
        row.Note += (row.Note.empty() ? "" : "; ") + Formatted("%.2fx of find", search->CpuNs / find->CpuNs);
    return row;
}

// A limit of zero reports the time without a target. The note gives the CPU
// time, which a loaded machine inflates less than the real time.
ReportRow TimeRow(const Timings& timings, const std::string& name, double limitMs)
{
    const bool hasTarget = limitMs > 0;
    ReportRow row{name, "n/a", hasTarget ? Formatted("< %g ms", limitMs) : "", hasTarget ? "-" : "", ""};
    if (const std::optional<Timing> timing = TimingOf(timings, name)) {
        row.Value = Duration(timing->RealNs);
        row.Note = "cpu " + Duration(timing->CpuNs);
        // Nanoseconds to milliseconds: 150000 ns is 0.15, a PASS under a limit of 0.2.
        if (hasTarget)
            row.Result = Verdict(timing->RealNs / 1e6 < limitMs);
    }
    return row;
}

void AddRatioRows(std::vector<ReportRow>& rows, const Timings& timings)
{
    for (const TextCase& textCase : kNameTexts)
        rows.push_back(RatioRow(timings, kRelatedFamily, kNamesFindFamily, kNamesMemmemFamily, textCase.Label));
    for (const TextCase& textCase : kMeaningTexts)
        rows.push_back(RatioRow(timings, kContainFamily, kMeaningsFindFamily, kMeaningsMemmemFamily, textCase.Label));
}

// The time against its target; the note compares it with a plain scan of
// every name for the same text.
ReportRow SoundsLikeRow(const Timings& timings, std::string_view label)
{
    ReportRow row = TimeRow(timings, BenchmarkName(kSoundsLikeFamily, label), kMaxSoundsLikeMs);
    const std::optional<Timing> search = TimingOf(timings, BenchmarkName(kSoundsLikeFamily, label));
    const std::optional<Timing> scan = TimingOf(timings, BenchmarkName(kSoundsLikeScanFamily, label));
    // Replaces the cpu note from TimeRow, which stays when either time is missing.
    if (search && scan)
        row.Note = Formatted("%.2fx of ", search->RealNs / scan->RealNs) + BenchmarkName(kSoundsLikeScanFamily, label);
    return row;
}

void AddTimeRows(std::vector<ReportRow>& rows, const Timings& timings)
{
    // These labels must be spelled as in RegisterListEverything, which writes them out too.
    for (std::string_view method : {"Exact", "Related", "Contain"})
        rows.push_back(TimeRow(timings, BenchmarkName(kListEverythingFamily, method), kMaxListEverythingMs));
    for (const TextCase& textCase : kExactTexts)
        rows.push_back(TimeRow(timings, BenchmarkName(kExactFamily, textCase.Label), kMaxExactMs));
    for (const TextCase& textCase : kSoundsLikeTexts)
        rows.push_back(SoundsLikeRow(timings, textCase.Label));
    for (const TextCase& name : kSpellingsLineNames)
        rows.push_back(TimeRow(timings, BenchmarkName(kSpellingsLineFamily, name.Label), kMaxSpellingsLineMs));
    for (const TextCase& lookup : kLookupNames)
        rows.push_back(TimeRow(timings, BenchmarkName(kLookupFamily, lookup.Label), 0));
}

} // namespace

void PrintRatioReport(std::ostream& out, const Timings& timings)
{
    std::vector<ReportRow> rows;
    AddRatioRows(rows, timings);
    AddTimeRows(rows, timings);
    PrintReport(out, "Searches against memmem (cpu time) and times (real time); targets are reported, not enforced",
                rows);
}

} // namespace tamsel::bench
