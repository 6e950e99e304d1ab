// sort: the alphabetical sort of every word beginning with D, beside the one-at-a-time
// sorted insertion of a list control in sorted mode (each line put at its place, the lines
// after it moved), with the same locale-aware, case-insensitive comparison.
#include "BenchFiles.h"
#include "LengthStreams.h"
#include "LetterLists.h"
#include "WindowState.h"

#include <QCollator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr char kLetter = 'D';

void ours(benchmark::State& state) {
    benchsupport::requireDictionary();
    wordlists::LengthStreams streams;
    lookups::WindowState window(streams);
    const platform::RichEditText listing =
        platform::RichEditText::fromLines(wordlists::readLetterList(kLetter));
    for (auto _ : state) {
        state.PauseTiming();
        window.RichEdit11.setLines(listing);
        window.BitBtn4.setEnabled(true);
        state.ResumeTiming();
        window.BitBtn4Click();
        benchmark::DoNotOptimize(window.RichEdit11.lines().content().size());
    }
    if (window.RichEdit11.lines().lineCount() != listing.lineCount())
        state.SkipWithError("the sort lost or added lines");
}

void baseline(benchmark::State& state) {
    benchsupport::requireDictionary();
    const QStringList words = wordlists::readLetterList(kLetter);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto before = [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    };
    for (auto _ : state) {
        std::vector<QString> sorted;
        for (const QString& word : words)
            sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), word, before), word);
        benchmark::DoNotOptimize(sorted.data());
    }
}

} // namespace

BENCHMARK(ours)->Name("sort/ours")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(baseline)->Name("sort/baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
