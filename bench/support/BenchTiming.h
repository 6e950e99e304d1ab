// How a figure is timed beside its baseline: the clocks, the median, and the loop that
// takes samples of both sides in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace benchsupport {

// Processor time of this thread: unlike the clock on the wall, it does not count the time
// the thread waits for a core, which on a shared machine falls more often on long steps.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The clock on the wall, for steps that wait for the disk.
inline double wallSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

inline double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Times `step` per iteration, with a `baseline` sample beside it after the first step and
// then about once per millisecond of steps (not counted in the figure), and sets the ratio
// of the medians: samples taken side by side see the same load on a shared machine.
// `beforeBaseline` runs untimed just before each baseline sample, to warm what it reads.
template <typename Step, typename Baseline, typename BeforeBaseline>
void timedBesideBaseline(benchmark::State& state, double (*clock)(), Step&& step,
                         Baseline&& baseline, BeforeBaseline&& beforeBaseline) {
    constexpr double kStepsPerBaseline = 1e-3;
    std::vector<double> ours;
    std::vector<double> theirs;
    double sinceSample = kStepsPerBaseline;
    for (auto _ : state) {
        const double start = clock();
        step();
        ours.push_back(clock() - start);
        sinceSample += ours.back();
        if (sinceSample < kStepsPerBaseline)
            continue;
        sinceSample = 0;
        state.PauseTiming();
        beforeBaseline();
        const double baselineStart = clock();
        baseline();
        theirs.push_back(clock() - baselineStart);
        state.ResumeTiming();
    }
    state.counters["ratio"] = median(ours) / median(theirs);
}

template <typename Step, typename Baseline>
void timedBesideBaseline(benchmark::State& state, double (*clock)(), Step&& step,
                         Baseline&& baseline) {
    timedBesideBaseline(state, clock, step, baseline, [] {});
}

} // namespace benchsupport
