/*
 * Gives each runner its texts and a name made of a family and a label, the same name the ratio
 * report later looks up. Both sides walk the same case tables, so a case added to a table is
 * registered and reported without further code. Registering runs nothing; it only stores the
 * runner with its arguments.
 */
#include "bench/registration.h"

#include "bench/bench_cases.h"
#include "bench/runners.h"

#include <span>

namespace tamsel::bench {
namespace {

// The arguments are stored by value, but a string_view among them copies no characters, so its
// text must live until the benchmarks have run. The unit changes only the console output.
template <typename Runner, typename... Arguments>
void Register(std::string_view family, std::string_view label, Runner runner, Arguments... arguments)
{
    benchmark::RegisterBenchmark(BenchmarkName(family, label).c_str(), runner, arguments...)
        ->Unit(benchmark::kMicrosecond);
}

void RegisterExact()
{
    for (const TextCase& textCase : kExactTexts)
        Register(kExactFamily, textCase.Label, RunSearch, SearchMethod::Exact, textCase.Text);
}

// One search family with its two baselines and the buffer they scan. It is filled by position, and
// swapped family names would still compile, so keep the order of the fields.
struct ScanComparison {
    std::string_view SearchFamily;
    SearchMethod Method;
    std::string_view FindFamily;
    std::string_view MemmemFamily;
    std::string_view Texts;
};

void RegisterComparisons(const ScanComparison& comparison, std::span<const TextCase> cases)
{
    // One loop over the texts, not one for each family, puts the three runs of a text next to each
    // other. They share its label, by which the report pairs them.
    for (const TextCase& textCase : cases) {
        Register(comparison.SearchFamily, textCase.Label, RunSearch, comparison.Method, textCase.Text);
        Register(comparison.FindFamily, textCase.Label, RunScan, CountWithFind, comparison.Texts, textCase.Text);
        Register(comparison.MemmemFamily, textCase.Label, RunScan, CountWithMemmem, comparison.Texts, textCase.Text);
    }
}

void RegisterListEverything()
{
    Register(kListEverythingFamily, "Exact", RunSearch, SearchMethod::Exact, kListEverythingCode);
    Register(kListEverythingFamily, "Related", RunSearch, SearchMethod::Related, kListEverythingCode);
    Register(kListEverythingFamily, "Contain", RunSearch, SearchMethod::Contain, kListEverythingCode);
}

// Beside each, the plain scan of every name for the same text.
void RegisterSoundsLike()
{
    for (const TextCase& textCase : kSoundsLikeTexts) {
        Register(kSoundsLikeFamily, textCase.Label, RunSearch, SearchMethod::SoundsLike, textCase.Text);
        // The same label as the search above, so that SoundsLikeRow finds both times.
        Register(kSoundsLikeScanFamily, textCase.Label, RunScan, CountWithFind, AllLoweredNames(), textCase.Text);
    }
}

void RegisterSpellingsLine()
{
    for (const TextCase& name : kSpellingsLineNames)
        Register(kSpellingsLineFamily, name.Label, RunSpellingsLine, name.Text);
}

void RegisterLookups()
{
    for (const TextCase& lookup : kLookupNames)
        Register(kLookupFamily, lookup.Label, RunLookup, lookup.Text);
}

} // namespace

void RegisterAllBenchmarks()
{
    RegisterExact();
    RegisterComparisons(
        {kRelatedFamily, SearchMethod::Related, kNamesFindFamily, kNamesMemmemFamily, AllLoweredNames()}, kNameTexts);
    RegisterComparisons(
        {kContainFamily, SearchMethod::Contain, kMeaningsFindFamily, kMeaningsMemmemFamily, AllLoweredMeanings()},
        kMeaningTexts);
    RegisterListEverything();
    RegisterSoundsLike();
    RegisterSpellingsLine();
    RegisterLookups();
}

} // namespace tamsel::bench
