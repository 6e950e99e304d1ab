// The installed program's choice of data folder: the working directory's own Dll folder
// wins; without one, the installed folder is entered when it exists.
#include "DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class DataFolderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void choosesTheFolder_data();
    void choosesTheFolder();

private:
    QString m_previous;
};

void DataFolderTest::init() {
    m_previous = QDir::currentPath();
}

void DataFolderTest::cleanup() {
    QDir::setCurrent(m_previous);
}

void DataFolderTest::choosesTheFolder_data() {
    QTest::addColumn<QString>("here");      // what the working directory holds
    QTest::addColumn<QString>("installed"); // the folder the program was built for
    QTest::addColumn<bool>("entered");

    QTest::newRow("own Dll folder wins") << "Dll folder"
                                         << "present" << false;
    QTest::newRow("no Dll: the installed folder") << "nothing"
                                                  << "present" << true;
    QTest::newRow("a file named Dll is no folder") << "Dll file"
                                                   << "present" << true;
    QTest::newRow("a link to a Dll folder wins") << "Dll link"
                                                 << "present" << false;
    QTest::newRow("not built for installation") << "nothing"
                                                << "none" << false;
    QTest::newRow("installed folder missing") << "nothing"
                                              << "missing" << false;
}

void DataFolderTest::choosesTheFolder() {
    QFETCH(QString, here);
    QFETCH(QString, installed);
    QFETCH(bool, entered);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QDir root(work.path());
    QVERIFY(root.mkpath(QStringLiteral("start")));
    QVERIFY(root.mkpath(QStringLiteral("share/vocabrel/Dll")));
    QVERIFY(root.mkpath(QStringLiteral("elsewhere/Dll")));
    const QDir start(root.filePath(QStringLiteral("start")));
    if (here == "Dll folder") {
        QVERIFY(start.mkdir(QStringLiteral("Dll")));
    } else if (here == "Dll file") {
        QFile file(start.filePath(QStringLiteral("Dll")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (here == "Dll link") {
        QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere/Dll")),
                            start.filePath(QStringLiteral("Dll"))));
    }
    QString folder;
    if (installed == "present")
        folder = root.filePath(QStringLiteral("share/vocabrel"));
    else if (installed == "missing")
        folder = root.filePath(QStringLiteral("share/absent"));

    QVERIFY(QDir::setCurrent(start.path()));
    QCOMPARE(platform::enterInstalledDataFolder(folder), entered);
    const QString expected = entered ? folder : start.path();
    QCOMPARE(QDir::current().canonicalPath(), QDir(expected).canonicalPath());
}

QTEST_GUILESS_MAIN(DataFolderTest)
#include "tst_data_folder.moc"
