// Benchmarks of the dictionary builder on the system French list: folding, layout, full build.
// Run by hand (not part of ctest): ./tests/bench_dictionary_builder
#include "DictionaryWriter.h"
#include "WordFolding.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class DictionaryBuilderBenchmark : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void foldWordList();
    void makeListFiles();
    void buildDictionary();

private:
    const QString source_ = QStringLiteral("/usr/share/dict/french");
    QByteArray contents_;
};

void DictionaryBuilderBenchmark::initTestCase() {
    QFile file(source_);
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("no readable /usr/share/dict/french here");
    contents_ = file.readAll();
}

void DictionaryBuilderBenchmark::foldWordList() {
    std::vector<QByteArray> words;
    QBENCHMARK {
        words = dictionary::foldWordList(contents_);
    }
    QVERIFY(!words.empty());
}

void DictionaryBuilderBenchmark::makeListFiles() {
    const std::vector<QByteArray> words = dictionary::foldWordList(contents_);
    std::vector<dictionary::ListFile> files;
    QBENCHMARK {
        files = dictionary::makeListFiles(words);
    }
    QCOMPARE(files.size(), 47u);
}

// Reading, folding, layout and the synced write of all 47 files, as the command line does.
void DictionaryBuilderBenchmark::buildDictionary() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QBENCHMARK {
        const dictionary::BuildResult result =
            dictionary::buildDictionary(source_, root.filePath(QStringLiteral("Dll")));
        QVERIFY2(result.ok, qPrintable(result.error));
    }
}

QTEST_GUILESS_MAIN(DictionaryBuilderBenchmark)
#include "bench_dictionary_builder.moc"
