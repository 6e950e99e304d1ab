// letter_listing: the words of 9 letters beginning with D, listed by the command, beside
// reading the D list from disk and one pass counting its line lengths.
#include "BenchFiles.h"
#include "FileTables.h"
#include "LengthStreams.h"
#include "WindowState.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

namespace {

constexpr char kLetter = 'D';
constexpr int kLength = 9;

// Lines of `length` UTF-16 units in a letter list's bytes, in one pass.
int64_t countLinesOfLength(const benchsupport::PlainBytes& bytes, int length) {
    const char* p = bytes.data.get();
    size_t units = bytes.size / 2;
    size_t i = 0;
    if (bytes.size >= 2 && std::memcmp(p, "\xFF\xFE", 2) == 0)
        i = 1;
    int64_t count = 0;
    int current = 0;
    for (; i < units; ++i) {
        char16_t c;
        std::memcpy(&c, p + 2 * i, 2);
        if (c == u'\r' || c == u'\n') {
            count += current == length;
            current = 0;
            // CR LF ends one line: the LF then closes an empty line, which never counts.
        } else {
            ++current;
        }
    }
    return count + (current == length);
}

void ours(benchmark::State& state) {
    benchsupport::prepareRun();
    wordlists::LengthStreams streams;
    lookups::WindowState window(streams);
    window.CB.setText(QString(QLatin1Char(kLetter)));
    window.EdN.setText(QString::number(kLength));
    for (auto _ : state) {
        window.BitBtn3Click();
        benchmark::DoNotOptimize(window.RichEdit11.lines().content().size());
    }
    const benchsupport::PlainBytes bytes =
        benchsupport::readPlain(benchsupport::diskPath(wordlists::letterListName(kLetter)));
    if (window.RichEdit11.lines().lineCount() != countLinesOfLength(bytes, kLength))
        state.SkipWithError("the listing did not keep the expected number of words");
}

void baseline(benchmark::State& state) {
    benchsupport::prepareRun();
    const std::string path = benchsupport::diskPath(wordlists::letterListName(kLetter));
    for (auto _ : state) {
        const benchsupport::PlainBytes bytes = benchsupport::readPlain(path);
        benchmark::DoNotOptimize(countLinesOfLength(bytes, kLength));
    }
}

} // namespace

BENCHMARK(ours)->Name("letter_listing/ours")->UseRealTime();
BENCHMARK(baseline)->Name("letter_listing/baseline")->UseRealTime();
