// A picture of the main window with the duplicate window beside it, a few moves into a game
// on the default dictionary, a move being typed. Run by scripts/duplicate-screenshot under
// Xvfb; not a test.
#include "DuplicateGame.h"
#include "DuplicateWindow.h"
#include "LengthStreams.h"
#include "Notation.h"
#include "Unit1.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: duplicate_screenshot SHARE_DIR OUTPUT_DIR\n", stderr);
        return 2;
    }
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    const QString output = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));

    wordlists::LengthStreams streams;
    QApplication application(argc, argv);
    ui::TForm1 form(streams);
    form.move(8, 30);
    form.show();
    QTest::mouseClick(form.findChild<QToolButton*>(QStringLiteral("BtnDuplicate")), Qt::LeftButton);
    auto* window = form.findChild<ui::DuplicateWindow*>();
    if (!window || (!window->ready() &&
                    !QSignalSpy(window, &ui::DuplicateWindow::structureReady).wait(20000))) {
        std::fputs("duplicate_screenshot: the duplicate window was never ready\n", stderr);
        return 1;
    }
    auto* seed = window->findChild<QLineEdit*>(QStringLiteral("Numero"));
    seed->setText(QStringLiteral("2026"));
    window->findChild<QPushButton*>(QStringLiteral("NouvellePartie"))->click();
    auto* move = window->findChild<QLineEdit*>(QStringLiteral("Coup"));
    for (int turn = 0; turn < 7; ++turn) {
        const game::DuplicateGame* game = window->currentGame();
        const game::Move chosen =
            turn % 3 == 1 ? game->moves()[game->moves().size() / 3] : game->top();
        QTest::keyClicks(move, QString::fromStdString(game::notation(chosen)));
        QTest::keyClick(move, Qt::Key_Return);
        if (turn < 6)
            QTest::keyClick(move, Qt::Key_Return);
    }
    QTest::qWait(600);
    const QString path = output + QStringLiteral("/duplicate.png");
    const int code = QProcess::execute(QStringLiteral("import"),
                                       {QStringLiteral("-window"), QStringLiteral("root"), path});
    std::printf("%s: %s\n", qPrintable(path), code == 0 ? "written" : "import failed");
    return code;
}
