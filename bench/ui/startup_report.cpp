/*
 * Reduces the samples of three programs to medians and appends them to one list of rows, so the
 * order of the calls is the order of the table. Each program's own figures or error come first,
 * then the judged comparison with the bare window, then the unjudged one with the text window. A
 * comparison appears only when both of its sides have samples.
 */
#include "bench/ui/startup_report.h"

#include "bench/report_table.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace tamsel::bench::ui {
namespace {

constexpr double kMaxStartupRatio = 1.3;  // real and processor time, process start to first paint
constexpr double kMaxFromMainRatio = 2.5; // from main() to first paint
constexpr double kMaxExtraResidentMb = 15;

// Each field is a median of its own, so the four values may come from different starts.
struct Medians {
    double LaunchMs = 0;
    double MainMs = 0;
    double CpuMs = 0;
    double ResidentKb = 0;
};

// Needs at least one sample, which PrintStartupReport checks first. An even count averages the
// middle two: 10, 20, 30 and 50 give (20 + 30) / 2 = 25; an odd count takes the middle value.
double MedianOf(const std::vector<StartupSample>& samples, const std::function<double(const StartupSample&)>& field)
{
    std::vector<double> values;
    for (const StartupSample& sample : samples)
        values.push_back(field(sample));
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Medians MediansOf(const std::vector<StartupSample>& samples)
{
    // Filled by position, so the order must stay that of the fields in Medians.
    return {MedianOf(samples, [](const StartupSample& s) { return s.LaunchMs; }),
            MedianOf(samples, [](const StartupSample& s) { return s.MainMs; }),
            MedianOf(samples, [](const StartupSample& s) { return s.CpuMs; }),
            MedianOf(samples, [](const StartupSample& s) { return static_cast<double>(s.ResidentKb); })};
}

// Counts the samples kept, which can be fewer than the starts asked for, as a failed start adds
// none.
std::string Runs(const ProgramRuns& runs)
{
    return "median of " + std::to_string(runs.Samples.size());
}

void AddProgramRows(std::vector<ReportRow>& rows, const ProgramRuns& runs, const Medians& medians)
{
    rows.push_back(
        {"Start-up " + runs.Name.toStdString(), Milliseconds(medians.LaunchMs), "", "",
         Runs(runs) + "; from main() " + Milliseconds(medians.MainMs) + "; cpu " + Milliseconds(medians.CpuMs)});
    rows.push_back({"Resident memory " + runs.Name.toStdString(), Megabytes(medians.ResidentKb), "", "", Runs(runs)});
}

// The target itself still passes: 260 ms over 200 ms is 1.3. The unrounded ratio is judged, so
// 260.8 over 200, or 1.304, prints as "1.30x" and misses.
ReportRow RatioRow(const std::string& check, double program, double bare, double target)
{
    const double ratio = program / bare;
    return {"Start-up tamsel / bare window, " + check, Formatted("%.2fx", ratio), Formatted("<= %.1fx", target),
            Verdict(ratio <= target), Milliseconds(program) + " / " + Milliseconds(bare)};
}

void AddComparisonRows(std::vector<ReportRow>& rows, const Medians& program, const Medians& bare)
{
    rows.push_back(RatioRow("real", program.LaunchMs, bare.LaunchMs, kMaxStartupRatio));
    rows.push_back(RatioRow("cpu", program.CpuMs, bare.CpuMs, kMaxStartupRatio));
    rows.push_back(RatioRow("from main()", program.MainMs, bare.MainMs, kMaxFromMainRatio));
    // Kilobytes to megabytes: 81,920 beside 71,680 gives "+10.0 MB". A program smaller than the
    // bare window gives a negative figure, which passes.
    const double extraMb = (program.ResidentKb - bare.ResidentKb) / 1024;
    rows.push_back({"Resident memory tamsel - bare window", Formatted("%+.1f MB", extraMb),
                    Formatted("<= %g MB", kMaxExtraResidentMb), Verdict(extraMb <= kMaxExtraResidentMb), ""});
}

void AddReferenceRows(std::vector<ReportRow>& rows, const Medians& program, const Medians& withText)
{
    // The literals decay to const char*, so the three tuples have one type despite their different
    // lengths, as a braced list in a range-for needs.
    for (const auto& [check, ours, reference] :
         {std::tuple{"real", program.LaunchMs, withText.LaunchMs}, std::tuple{"cpu", program.CpuMs, withText.CpuMs},
          std::tuple{"from main()", program.MainMs, withText.MainMs}})
        rows.push_back({std::string("Start-up tamsel / text window, ") + check, Formatted("%.2fx", ours / reference),
                        "", "-", Milliseconds(ours) + " / " + Milliseconds(reference) + " (reference)"});
}

// Stands in for the two figure rows when there is nothing to take a median of; the note says why
// the last failed start failed.
void AddFailureRow(std::vector<ReportRow>& rows, const ProgramRuns& runs)
{
    rows.push_back({"Start-up " + runs.Name.toStdString(), "n/a", "", "-", runs.Error.toStdString()});
}

} // namespace

void PrintStartupReport(std::ostream& out, const QString& platform, const ProgramRuns& program, const ProgramRuns& bare,
                        const ProgramRuns& bareWithText)
{
    std::vector<ReportRow> rows;
    for (const ProgramRuns* runs : {&program, &bare, &bareWithText}) {
        // One sample is enough for medians; the program's Error is then not shown, even if another
        // start failed.
        if (runs->Samples.empty())
            AddFailureRow(rows, *runs);
        else
            AddProgramRows(rows, *runs, MediansOf(runs->Samples));
    }
    // Both sides are checked because an empty one has no median and the ratios divide by the bare
    // window's.
    if (!program.Samples.empty() && !bare.Samples.empty())
        AddComparisonRows(rows, MediansOf(program.Samples), MediansOf(bare.Samples));
    if (!program.Samples.empty() && !bareWithText.Samples.empty())
        AddReferenceRows(rows, MediansOf(program.Samples), MediansOf(bareWithText.Samples));
    PrintReport(out,
                "Start-up to the first window painted, " + platform.toStdString() +
                    " (process start to report line; targets are reported, not enforced)",
                rows);
}

} // namespace tamsel::bench::ui
