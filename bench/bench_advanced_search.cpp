// advanced_search/<mode>: the slowest input of each advanced search on the default
// dictionary, beside one plain pass over the bytes of the 21 length lists.
#include "AdvancedSearch.h"
#include "FileTables.h"
#include "LengthStreams.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using lookups::SearchMode;
using lookups::SearchRequest;

// The folder that holds "Dll": VOCABREL_DLL_DIR, else the working directory when it holds
// one (as bench/run starts us), else build/share.
QString dictionaryFolder() {
    const QString fromEnvironment = qEnvironmentVariable("VOCABREL_DLL_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    if (QDir::current().exists(QStringLiteral("Dll")))
        return QDir::currentPath();
    return QStringLiteral("build/share");
}

struct Dictionary {
    wordlists::LengthStreams streams;
    std::array<QByteArray, wordlists::kLengthSlots> bytes; // the files as they are on disk

    Dictionary() {
        const QString folder = dictionaryFolder();
        if (!QDir(folder).exists(QStringLiteral("Dll"))) {
            std::fprintf(stderr, "No Dll folder in %s: set VOCABREL_DLL_DIR.\n",
                         qPrintable(folder));
            std::exit(1);
        }
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder);
        streams.loadAll();
        for (int slot = 0; slot < wordlists::kLengthSlots; ++slot) {
            QString name = wordlists::lengthListName(slot);
            QFile file(name.replace(QLatin1Char('\\'), QLatin1Char('/')));
            if (file.open(QIODevice::ReadOnly))
                bytes[size_t(slot)] = file.readAll();
        }
        QDir::setCurrent(previous);
    }
};

const Dictionary& dictionary() {
    static const Dictionary loaded;
    return loaded;
}

// The baseline: one plain pass over every byte of the 21 length lists, counting lines.
std::size_t countLines(const Dictionary& dict) {
    std::size_t lines = 0;
    for (const QByteArray& list : dict.bytes)
        lines += std::size_t(std::count(list.begin(), list.end(), '\n'));
    return lines;
}

// Median time of the baseline, measured in the same run, for the ratio counter.
double baselineSeconds(const Dictionary& dict) {
    std::vector<double> times;
    for (int i = 0; i < 31; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(countLines(dict));
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + 15, times.end());
    return times[15];
}

void baseline(benchmark::State& state) {
    const Dictionary& dict = dictionary();
    for (auto _ : state)
        benchmark::DoNotOptimize(countLines(dict));
}

void ours(benchmark::State& state, const SearchRequest& request) {
    const Dictionary& dict = dictionary();
    lookups::AdvancedSearch engine(dict.streams);
    const qsizetype found = engine.run(request).count(); // builds the index, once
    if (found == 0) {
        state.SkipWithError("the search found nothing: not the dictionary expected");
        return;
    }
    const double before = baselineSeconds(dict);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.run(request).count());
    const double perSearch =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        double(state.iterations());
    const double after = baselineSeconds(dict);
    state.counters["ratio"] = perSearch / std::min(before, after);
    state.counters["words"] = double(found);
}

// The index is built at the first search after the lists are loaded: that key press
// pays for it once.
void oursFirstSearch(benchmark::State& state) {
    const Dictionary& dict = dictionary();
    const SearchRequest request{SearchMode::Hooks, QStringLiteral("AIME")};
    const double before = baselineSeconds(dict);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        lookups::AdvancedSearch engine(dict.streams);
        benchmark::DoNotOptimize(engine.run(request).count());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ratio"] = total / double(state.iterations()) / before;
}

// The slowest inputs found for each mode (see the closing comment of this file).
const SearchRequest kAnagrams{SearchMode::Anagrams, QStringLiteral("ESARTIN??"), true};
const SearchRequest kPlusOne{SearchMode::PlusOne, QStringLiteral("ESARTINLU")};
const SearchRequest kPattern{SearchMode::Pattern, QStringLiteral("*E*S")};
const SearchRequest kHooks{SearchMode::Hooks, QStringLiteral("ENTRAI")};

} // namespace

BENCHMARK_CAPTURE(ours, anagrams, kAnagrams)
    ->Name("advanced_search/anagrams/ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(baseline)
    ->Name("advanced_search/anagrams/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ours, plus_one, kPlusOne)
    ->Name("advanced_search/plus_one/ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(baseline)
    ->Name("advanced_search/plus_one/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ours, pattern, kPattern)
    ->Name("advanced_search/pattern/ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(baseline)
    ->Name("advanced_search/pattern/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ours, hooks, kHooks)
    ->Name("advanced_search/hooks/ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(baseline)
    ->Name("advanced_search/hooks/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(oursFirstSearch)
    ->Name("advanced_search/first_search/ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(baseline)
    ->Name("advanced_search/first_search/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
