// advanced_search/all_words_shown: "*" typed into the search window's pattern mode on the
// default dictionary, until the results list has painted, beside one plain pass over the
// bytes of the 21 length lists.
#include "AdvancedSearchWindow.h"
#include "BenchFiles.h"
#include "BenchTiming.h"
#include "FileTables.h"
#include "LengthStreams.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

// The window as the program makes it: images first, then the window, which loads them.
struct Program {
    wordlists::LengthStreams streams;
    ui::TForm1 form{streams};
};

using benchsupport::countLines;
using benchsupport::readLengthLists;

// Processor time of this thread, which does all the window's work offscreen.
using benchsupport::median;
using benchsupport::threadSeconds;

void ours(benchmark::State& state) {
    benchsupport::prepareRun();
    benchsupport::failOnReports();
    const auto lists = readLengthLists();
    Program program;
    benchsupport::showAndWait(program.form);
    benchsupport::click(program.form, "BtnRecherche");
    auto* search = program.form.findChild<ui::AdvancedSearchWindow*>();
    if (!search || !QTest::qWaitForWindowExposed(search)) {
        state.SkipWithError("the search window did not open");
        return;
    }
    auto* pattern = static_cast<QRadioButton*>(benchsupport::control(*search, "ModePattern"));
    QTest::mouseClick(pattern, Qt::LeftButton, {}, QPoint(8, pattern->height() / 2));
    auto* input = static_cast<QLineEdit*>(benchsupport::control(*search, "SearchInput"));
    auto* view = static_cast<QAbstractItemView*>(benchsupport::control(*search, "SearchResults"));
    auto* painted = new benchsupport::PaintCounter(view->viewport());
    QCoreApplication::processEvents(); // the index, built once the window is on screen

    std::vector<double> oursSeconds;
    std::vector<double> baselineSeconds;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTest::keyClick(input, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        const int before = painted->count();
        state.ResumeTiming();

        const double start = threadSeconds();
        QTest::keyClick(input, '*');
        if (!benchsupport::waitForPaint(*painted, before)) {
            state.SkipWithError("the results list did not paint");
            return;
        }
        oursSeconds.push_back(threadSeconds() - start);

        state.PauseTiming();
        rows = view->model()->rowCount();
        benchmark::DoNotOptimize(countLines(lists)); // warms the caches the search used
        const double baselineStart = threadSeconds();
        benchmark::DoNotOptimize(countLines(lists));
        baselineSeconds.push_back(threadSeconds() - baselineStart);
        state.ResumeTiming();
    }
    if (rows < 2 || !view->indexAt(QPoint(2, 2)).isValid()) {
        state.SkipWithError("the results list shows nothing: not the dictionary expected");
        return;
    }
    state.counters["rows"] = rows;
    state.counters["ratio"] = median(oursSeconds) / median(baselineSeconds);
}

void baseline(benchmark::State& state) {
    benchsupport::prepareRun();
    const auto lists = readLengthLists();
    for (auto _ : state)
        benchmark::DoNotOptimize(countLines(lists));
}

} // namespace

BENCHMARK(ours)
    ->Name("advanced_search/all_words_shown/ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(baseline)
    ->Name("advanced_search/all_words_shown/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    // Offscreen unless told otherwise: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
