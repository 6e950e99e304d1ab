// The program as started from a shell: without any display it says how to run it instead
// of letting Qt abort.
#include <QProcess>
#include <QtTest>

class AppTest : public QObject {
    Q_OBJECT
private slots:
    void withoutDisplaySaysHowToRun();
};

void AppTest::withoutDisplaySaysHowToRun() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VOCABREL_PATH), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(said.count(QLatin1Char('\n')), 1);
    QVERIFY2(said.contains(QStringLiteral("xvfb-run -a ./run")), qPrintable(said));
}

QTEST_GUILESS_MAIN(AppTest)
#include "tst_app.moc"
