// The popularity figures in the window, offscreen, in one fresh process: the
// first trend line after start (the records untouched until then), later
// ones, the chart of five names, and the memory the records take once all
// of them have been read. Each time is given beside the meaning shown in
// the same run, the work a click on a name did before. Targets are
// reported, not enforced.
#include "app/startup_probe.h"
#include "bench/report_table.h"

#include "core/name_tables.h"
#include "core/popularity_table.h"
#include "fake_desktop.h"
#include "platform/desktop.h"
#include "ui/pages/popularity_page.h"
#include "ui/widgets/meaning_view.h"
#include "ui/widgets/popularity_chart.h"
#include "ui/widgets/popularity_glance.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace tamsel;

constexpr std::size_t kEntryStep = 211; // about 200 names spread over the dictionary
constexpr int kChartRuns = 20;

template <typename Work> double TimedMilliseconds(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// The trend line of an entry, painted.
double ShowTrendLine(ui::PopularityGlance& glance, const NameEntry& entry)
{
    return TimedMilliseconds([&] {
        glance.showEntry(entry.Name, entry.Meaning);
        glance.grab();
    });
}

double ShowMeaning(ui::MeaningView& meaning, const NameEntry& entry)
{
    return TimedMilliseconds([&] {
        meaning.showMeaning(entry.Meaning);
        meaning.grab();
    });
}

// Every record read once: all the memory the figures can take.
void ReadAllRecords()
{
    for (int year = PopularityFirstYear(); year <= PopularityLastYear(); ++year) {
        for (Sex sex : {Sex::Girl, Sex::Boy})
            TopNames(year, sex, 1000);
    }
}

tamsel::bench::ReportRow TimeRow(const std::string& check, double milliseconds, double target, double baseline)
{
    using namespace tamsel::bench;
    return {check, Milliseconds(milliseconds), "< " + Milliseconds(target), Verdict(milliseconds < target),
            Formatted("%.1fx the meaning alone", milliseconds / std::max(baseline, 1e-6))};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    test::FakeDesktop fakes;
    ui::MeaningView meaning;
    meaning.resize(379, 97);
    ui::PopularityGlance glance;
    glance.resize(ui::PopularityGlance::kWidth, 97);
    ui::PopularityPage page(fakes.desktop);
    page.resize(585, 499);
    const std::span<const NameEntry> entries = AllEntries();
    const NameEntry& olivia = *FindEntryOfName("Olivia");
    ShowMeaning(meaning, olivia); // the meaning view's own first paint is not the figures' cost
    const long residentBefore = app::ResidentKilobytes();

    const double first = ShowTrendLine(glance, olivia);
    std::vector<double> later, meanings;
    for (std::size_t i = 0; i < entries.size(); i += kEntryStep) {
        later.push_back(ShowTrendLine(glance, entries[i]));
        meanings.push_back(ShowMeaning(meaning, entries[i]));
    }
    const QStringList five{"Emma, Olivia, Mary, Liam, Linda"};
    std::vector<double> charts;
    for (int run = 0; run < kChartRuns; ++run) {
        charts.push_back(TimedMilliseconds([&] {
            page.showNames(five);
            page.chart()->grab();
        }));
    }
    ReadAllRecords();
    const long grown = app::ResidentKilobytes() - residentBefore;

    using namespace tamsel::bench;
    const double meaningMedian = Median(meanings);
    PrintReport(
        std::cout,
        "Popularity, offscreen (one fresh process; medians of later runs; targets are reported, not "
        "enforced)",
        {
            TimeRow("First trend line after start (Olivia)", first, 30, meaningMedian),
            TimeRow("Later trend lines (" + std::to_string(later.size()) + " names)", Median(later), 2, meaningMedian),
            TimeRow("Chart of five names, drawn", Median(charts), 100, meaningMedian),
            {"Memory once every record was read", Megabytes(static_cast<double>(grown)), "<= 15.0 MB",
             Verdict(grown <= 15 * 1024), "resident, before the first lookup to after"},
        });
    return 0;
}
