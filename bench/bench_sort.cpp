// sort: the alphabetical sort of every word beginning with D, beside the one-at-a-time
// sorted insertion of a list control in sorted mode (each line put at its place, the lines
// after it moved), with the same locale-aware, case-insensitive comparison. sort_shuffled: the
// same list shuffled with a fixed seed, so that the sort is measured where the list is not
// already in order.
#include "BenchFiles.h"
#include "LengthStreams.h"
#include "LetterLists.h"
#include "WindowState.h"

#include <QCollator>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr char kLetter = 'D';

// The order follows the user's locale; a French player's is French. Set for both sides so
// that the figure does not depend on the machine's settings.
void useFrenchLocale() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

// The D list in file order, or shuffled the same way on every run.
QStringList letterWords(bool shuffled) {
    QStringList words = wordlists::readLetterList(kLetter);
    if (shuffled) {
        std::mt19937 random(20260101);
        std::shuffle(words.begin(), words.end(), random);
    }
    return words;
}

void ours(benchmark::State& state, bool shuffled) {
    benchsupport::prepareRun();
    useFrenchLocale();
    wordlists::LengthStreams streams;
    lookups::WindowState window(streams);
    const QStringList words = letterWords(shuffled);
    for (auto _ : state) {
        // A fresh listing each time, so that nothing the last sort worked out is reused.
        state.PauseTiming();
        window.RichEdit11.clear();
        window.RichEdit11.setLines(platform::RichEditText::fromLines(words));
        window.BitBtn4.setEnabled(true);
        state.ResumeTiming();
        window.BitBtn4Click();
        benchmark::DoNotOptimize(window.RichEdit11.lines().content().size());
    }
    if (window.RichEdit11.lines().lineCount() != words.size())
        state.SkipWithError("the sort lost or added lines");
}

void baseline(benchmark::State& state, bool shuffled) {
    benchsupport::prepareRun();
    useFrenchLocale();
    const QStringList words = letterWords(shuffled);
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

BENCHMARK_CAPTURE(ours, inOrder, false)
    ->Name("sort/ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(baseline, inOrder, false)
    ->Name("sort/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ours, shuffled, true)
    ->Name("sort_shuffled/ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(baseline, shuffled, true)
    ->Name("sort_shuffled/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
