/*
 * Times a shown main window switching to its Favourites page and painting it, with a plain load of
 * the same file as the baseline. Both benchmarks reach their data through the fixture: the first
 * call of Window() writes the shuffled file and builds the window, and later calls hand back the
 * same one. Registration and the report share the two name constants, since the report finds its
 * timings by those strings.
 */
#include "bench/ui/favourites_page_bench.h"

#include "bench/bench_cases.h"
#include "bench/report_table.h"
#include "core/favourites_file.h"
#include "fake_desktop.h"
#include "test_data_folder.h"
#include "ui/main_window.h"
#include "ui/pages/favourites_page_names.h"
#include "ui/program_state.h"
#include "ui/widgets/sidebar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace favourites_page_names = tamsel::ui::favourites_page_names;

namespace tamsel::bench::ui {
namespace {

constexpr int kNames = 100'000;
constexpr double kMaxOpenMs = 200.0;
const std::string kOpenPage = BenchmarkName("UiFavouritesPage", "Open100k");
const std::string kReadFile = BenchmarkName("UiFavouritesPage", "ReadFileBaseline100k");

} // namespace

// A data folder with the favourites file, and a window whose favourites are
// kept there.
struct FavouritesWindow {
    // Declared first so that the folder exists before the file is written into it and outlasts the
    // rest: members are destroyed in reverse, the window first, then the state and the fakes.
    tamsel::test::TestDataFolder dataHome;
    test::FakeDesktop fakes;
    std::unique_ptr<tamsel::ui::ProgramState> state;
    std::unique_ptr<tamsel::ui::MainWindow> window;

    FavouritesWindow()
    {
        QStringList names;
        for (int i = 0; i < kNames; ++i)
            names << QString("Name %1").arg(i);
        // A fixed seed repeats the same shuffle, so that runs compare like with like.
        QRandomGenerator random(17);
        std::shuffle(names.begin(), names.end(), random);
        QDir().mkpath(dataHome.filePath("Korvel/Tamsel"));
        QFile file(Path());
        if (file.open(QIODevice::WriteOnly))
            file.write(names.join('\n').toUtf8() + '\n');
        state = std::make_unique<tamsel::ui::ProgramState>();
        window = std::make_unique<tamsel::ui::MainWindow>(*state, fakes.desktop);
        window->show();
        // Lets the first show and its paint happen here, outside the timed parts.
        QCoreApplication::processEvents();
    }

    QString Path() const { return dataHome.filePath("Korvel/Tamsel/Favourites.txt"); }
};

// Defined here and not in the header, because unique_ptr can delete FavouritesWindow only where
// that type is complete.
FavouritesPageFixture::FavouritesPageFixture() = default;
FavouritesPageFixture::~FavouritesPageFixture() = default;

FavouritesWindow& FavouritesPageFixture::Window()
{
    if (!window_)
        window_ = std::make_unique<FavouritesWindow>();
    return *window_;
}

namespace {

void RunOpenPage(benchmark::State& state, FavouritesPageFixture* fixture)
{
    // Fetched before the loop, so that writing the file and building the window are not timed.
    FavouritesWindow& favourites = fixture->Window();
    for (auto _ : state) {
        // Leaves the page untimed and lets the other one paint, so that the timed switch is a real
        // change of page in each iteration.
        state.PauseTiming();
        favourites.window->showSidebarPage(tamsel::ui::SidebarPage::Dictionary);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        favourites.window->showSidebarPage(tamsel::ui::SidebarPage::Favourites);
        // Part of the timing: painting waits in the event queue after the switch returns, and
        // would otherwise go unmeasured.
        QCoreApplication::processEvents();
    }
    // A page short of names would open faster, so a wrong row count turns the result into an
    // error.
    auto* list = favourites.window->findChild<QListView*>(favourites_page_names::kList);
    if (!list || list->model()->rowCount() != kNames)
        state.SkipWithError("the page does not list every name");
}

void RunReadFile(benchmark::State& state, FavouritesPageFixture* fixture)
{
    const std::string path = QFile::encodeName(fixture->Window().Path()).toStdString();
    for (auto _ : state) {
        FavouriteNames names;
        benchmark::DoNotOptimize(LoadFavourites(path, names));
    }
}

} // namespace

void RegisterFavouritesPageBenchmarks(FavouritesPageFixture& fixture)
{
    // Both benchmarks keep the fixture's address, so it must live until they have run.
    benchmark::RegisterBenchmark(kReadFile.c_str(), RunReadFile, &fixture)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(kOpenPage.c_str(), RunOpenPage, &fixture)->Unit(benchmark::kMillisecond);
}

void PrintFavouritesPageReport(std::ostream& out, const Timings& timings)
{
    ReportRow row{kOpenPage, "n/a", Formatted("< %.0f ms", kMaxOpenMs), "-", ""};
    if (const auto open = timings.find(kOpenPage); open != timings.end()) {
        // Nanoseconds to milliseconds: 150,000,000 ns become 150 ms and pass, while exactly 200 ms
        // does not.
        row.Value = Milliseconds(open->second.RealNs / 1e6);
        row.Result = Verdict(open->second.RealNs / 1e6 < kMaxOpenMs);
        // The ratio needs both timings: 150 ms beside a 50 ms read gives "3.00x " and the
        // baseline's name.
        if (const auto read = timings.find(kReadFile); read != timings.end())
            row.Note = Formatted("%.2fx ", open->second.RealNs / read->second.RealNs) + kReadFile;
    }
    PrintReport(out, "Favourites page (100,000 names, opened until painted)", {row});
}

} // namespace tamsel::bench::ui
