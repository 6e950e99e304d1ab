// The program's window as it starts, offscreen, with the duplicate window opened from its
// button, the move structure built and a game's first top placed, then exiting: run under
// /usr/bin/time -v by bench/run for the peak resident memory.
#include "DuplicateGame.h"
#include "DuplicateWindow.h"
#include "LengthStreams.h"
#include "Notation.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchsupport::failOnReports();

    wordlists::LengthStreams streams;
    QApplication application(argc, argv);
    ui::TForm1 form(streams);
    benchsupport::showAndWait(form);
    form.activateWindow();

    benchsupport::click(form, "BtnDuplicate");
    auto* window = form.findChild<ui::DuplicateWindow*>();
    if (!window ||
        (!window->ready() && !QSignalSpy(window, &ui::DuplicateWindow::structureReady).wait(60000))) {
        std::fputs("the duplicate window was never ready\n", stderr);
        return 2;
    }
    const game::DuplicateGame* game = window->currentGame();
    auto* move = window->findChild<QLineEdit*>(QStringLiteral("Coup"));
    QTest::keyClicks(move, QString::fromStdString(game::notation(game->top())));
    QTest::keyClick(move, Qt::Key_Return);
    std::printf("%zu moves found for the second rack\n", game->moves().size());
    return 0;
}
