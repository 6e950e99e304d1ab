// view_whole_list: the real window, offscreen, showing every 10-letter word after a click
// on BitBtn1, beside the same lines put into a QPlainTextEdit and painted.
#include "BenchFiles.h"
#include "LengthStreams.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLength = 10;

// The window as the program makes it: images first, then the window, which loads them.
struct Program {
    wordlists::LengthStreams streams;
    ui::TForm1 form{streams};
};

QAbstractItemView* resultView(QWidget& window) {
    return qobject_cast<QAbstractItemView*>(benchsupport::control(window, "RichEdit11"));
}

void ours(benchmark::State& state) {
    benchsupport::prepareRun();
    benchsupport::failOnReports();
    int rows = 0;
    bool showsRows = false;
    for (auto _ : state) {
        // A window just opened, so that nothing of the list has been decoded, indexed or
        // laid out by an earlier run: the click pays for all of it.
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        benchsupport::showAndWait(program->form);
        benchsupport::typeInto(program->form, "Edit4", QString::number(kLength));
        QAbstractItemView* view = resultView(program->form);
        auto* painted = new benchsupport::PaintCounter(view->viewport());
        QCoreApplication::processEvents();
        const int before = painted->count();
        state.ResumeTiming();

        benchsupport::click(program->form, "BitBtn1");
        if (!benchsupport::waitForPaint(*painted, before)) {
            state.SkipWithError("the result view did not paint");
            break;
        }

        state.PauseTiming();
        rows = view->model()->rowCount();
        showsRows = view->indexAt(QPoint(2, 2)).isValid();
        program.reset();
        state.ResumeTiming();
    }
    wordlists::LengthStreams streams;
    streams.loadAll();
    if (rows != streams.list(kLength).lineCount() || !showsRows)
        state.SkipWithError("the result view does not hold the whole list");
    state.counters["lines"] = rows;
}

void baseline(benchmark::State& state) {
    benchsupport::prepareRun();
    benchsupport::failOnReports();
    wordlists::LengthStreams streams;
    streams.loadAll();
    // One line per word: the final line end would add an empty line to a text edit.
    QString text = streams.list(kLength).content();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);

    // The size and font of the result view.
    QFont font;
    QSize size;
    {
        Program program;
        QAbstractItemView* view = resultView(program.form);
        font = view->font();
        size = view->size();
    }
    QPlainTextEdit edit;
    edit.setReadOnly(true);
    edit.setFont(font);
    edit.resize(size);
    benchsupport::showAndWait(edit);
    auto* painted = new benchsupport::PaintCounter(edit.viewport());
    for (auto _ : state) {
        state.PauseTiming();
        edit.clear();
        QCoreApplication::processEvents();
        const int before = painted->count();
        state.ResumeTiming();

        edit.setPlainText(text);
        if (!benchsupport::waitForPaint(*painted, before)) {
            state.SkipWithError("the text edit did not paint");
            break;
        }
    }
    state.counters["lines"] = edit.document()->blockCount();
}

} // namespace

BENCHMARK(ours)->Name("view_whole_list/ours")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(baseline)->Name("view_whole_list/baseline")->Unit(benchmark::kMillisecond)->UseRealTime();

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
