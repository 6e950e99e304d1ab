// check_found and check_missing: the word check on the 10-letter list, beside a raw byte
// search over that list's bytes (plus one copy of them when the whole list is shown).
#include "BenchFiles.h"
#include "FileTables.h"
#include "LengthStreams.h"
#include "WindowState.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

constexpr int kLength = 10;
// Near the end of the list: the check reads almost all of it before it finds the word.
constexpr int kLinesFromEnd = 3;
// A misspelling of a common word; it starts with a frequent letter, so a scan that looks
// for the first letter gets no free ride.
const char* const kMissingWord = "DICTIONAIR";

benchsupport::PlainBytes listBytes() {
    return benchsupport::readPlain(
        benchsupport::diskPath(wordlists::lengthListName(kLength - wordlists::kFirstLength)));
}

// The word `kLinesFromEnd` lines before the end of the list.
std::string wordNearTheEnd() {
    const benchsupport::PlainBytes bytes = listBytes();
    std::string text(bytes.data.get(), bytes.size);
    size_t end = text.find_last_not_of("\r\n");
    for (int i = 0; i < kLinesFromEnd; ++i)
        end = text.find_last_not_of("\r\n", text.find_last_of("\r\n", end));
    const size_t begin = text.find_last_of("\r\n", end) + 1;
    return text.substr(begin, end + 1 - begin);
}

// A window state with the dictionary loaded, as the window holds it after creation.
struct LoadedWindow {
    wordlists::LengthStreams streams;
    lookups::WindowState window{streams};
    LoadedWindow() { window.FormCreate(); }
};

void check(benchmark::State& state, const std::string& word, const QString& expected) {
    benchsupport::prepareRun();
    LoadedWindow loaded;
    const QString typed = QString::fromStdString(word);
    for (auto _ : state) {
        loaded.window.Edit300.setText(typed);
        loaded.window.VerifClick();
        benchmark::DoNotOptimize(loaded.window.RichEdit11.lines().content().size());
    }
    if (loaded.window.Edit100.text() != expected)
        state.SkipWithError("the check did not give the expected answer");
}

void oursFound(benchmark::State& state) {
    check(state, wordNearTheEnd(), QStringLiteral("Ce Mot existe bien!!!!!!!"));
}

void oursMissing(benchmark::State& state) {
    check(state, kMissingWord, QStringLiteral("Ce Mot n'existe pas!!!!!!"));
}

void baselineFound(benchmark::State& state) {
    benchsupport::prepareRun();
    const benchsupport::PlainBytes bytes = listBytes();
    const std::string word = wordNearTheEnd();
    for (auto _ : state) {
        const void* found = ::memmem(bytes.data.get(), bytes.size, word.data(), word.size());
        benchmark::DoNotOptimize(found);
    }
}

void baselineMissing(benchmark::State& state) {
    benchsupport::prepareRun();
    const benchsupport::PlainBytes bytes = listBytes();
    const std::string word = kMissingWord;
    for (auto _ : state) {
        const void* found = ::memmem(bytes.data.get(), bytes.size, word.data(), word.size());
        benchmark::DoNotOptimize(found);
        auto shown = std::make_unique_for_overwrite<char[]>(bytes.size);
        std::memcpy(shown.get(), bytes.data.get(), bytes.size);
        benchmark::DoNotOptimize(shown.get());
    }
}

} // namespace

BENCHMARK(oursFound)->Name("check_found/ours")->UseRealTime();
BENCHMARK(baselineFound)->Name("check_found/baseline")->UseRealTime();
BENCHMARK(oursMissing)->Name("check_missing/ours")->UseRealTime();
BENCHMARK(baselineMissing)->Name("check_missing/baseline")->UseRealTime();
