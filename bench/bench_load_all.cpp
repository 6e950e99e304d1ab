// load_all: the 21 length lists loaded as the window's creation loads them, beside the
// same 21 files read into memory with plain reads.
#include "BenchFiles.h"
#include "FileTables.h"
#include "LengthStreams.h"
#include "WindowState.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

void ours(benchmark::State& state) {
    benchsupport::prepareRun();
    for (auto _ : state) {
        wordlists::LengthStreams streams;
        lookups::WindowState window(streams);
        window.FormCreate();
        benchmark::DoNotOptimize(streams.size(wordlists::kLengthSlots - 1));
    }
}

void baseline(benchmark::State& state) {
    benchsupport::prepareRun();
    std::array<std::string, wordlists::kLengthSlots> paths;
    for (int slot = 0; slot < wordlists::kLengthSlots; ++slot)
        paths[static_cast<size_t>(slot)] = benchsupport::diskPath(wordlists::lengthListName(slot));
    for (auto _ : state) {
        std::array<benchsupport::PlainBytes, wordlists::kLengthSlots> images;
        for (size_t slot = 0; slot < images.size(); ++slot)
            images[slot] = benchsupport::readPlain(paths[slot]);
        benchmark::DoNotOptimize(images.back().data.get());
    }
}

} // namespace

BENCHMARK(ours)->Name("load_all/ours")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(baseline)->Name("load_all/baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
