// The program's window as it starts, offscreen, listing every 10-letter word once, then
// exiting: run under /usr/bin/time -v by bench/run for the peak resident memory.
#include "WindowDriver.h"

#include <QAbstractItemView>

#include <cstdio>

int main(int argc, char** argv) {
    benchsupport::StartedProgram program(argc, argv);
    ui::TForm1& form = program.form();

    benchsupport::typeInto(form, "Edit4", QStringLiteral("10"));
    auto* view = qobject_cast<QAbstractItemView*>(benchsupport::control(form, "RichEdit11"));
    auto* painted = new benchsupport::PaintCounter(view->viewport());
    QCoreApplication::processEvents();
    const int before = painted->count();
    benchsupport::click(form, "BitBtn1");
    if (!benchsupport::waitForPaint(*painted, before) || view->model()->rowCount() == 0) {
        std::fputs("the result view did not show the list\n", stderr);
        return 2;
    }
    std::printf("%d lines shown\n", view->model()->rowCount());
    return 0;
}
