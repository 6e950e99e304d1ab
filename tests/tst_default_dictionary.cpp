// Checks against the default dictionary built from the system's French word list.
#include "LengthStreams.h"
#include "WindowState.h"

#include <QDir>
#include <QtTest>

class DefaultDictionaryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { QDir::setCurrent(m_previous); }
    void check_data();
    void check();

private:
    QString m_previous;
    wordlists::LengthStreams m_streams;
};

void DefaultDictionaryTest::initTestCase() {
    m_previous = QDir::currentPath();
    const QString share = qEnvironmentVariable("VOCABREL_SHARE_DIR");
    QVERIFY2(QDir(share).exists(QStringLiteral("Dll")), "no default dictionary beside the build");
    QVERIFY(QDir::setCurrent(share));
    m_streams.loadAll();
}

void DefaultDictionaryTest::check_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("count");
    QTest::newRow("ZYGOMATIQUE") << "ZYGOMATIQUE"
                                 << "Ce Mot existe bien!!!!!!!"
                                 << "11";
    QTest::newRow("ELEVE, folded from ÉLÈVE") << "ELEVE"
                                              << "Ce Mot existe bien!!!!!!!"
                                              << "5";
    QTest::newRow("accented input is not folded") << "ÉLÈVE"
                                                  << "Ce Mot n'existe pas!!!!!!"
                                                  << "5";
    QTest::newRow("not a word") << "ZZZZQ"
                                << "Ce Mot n'existe pas!!!!!!"
                                << "5";
}

void DefaultDictionaryTest::check() {
    QFETCH(QString, word);
    QFETCH(QString, message);
    QFETCH(QString, count);
    lookups::WindowState state(m_streams);
    state.Edit300.setText(word);
    state.VerifClick();
    QCOMPARE(state.Edit100.text(), message);
    QCOMPARE(state.Edit200.text(), count);
}

QTEST_GUILESS_MAIN(DefaultDictionaryTest)
#include "tst_default_dictionary.moc"
