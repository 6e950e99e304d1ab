// A 200 MB length list: window creation loads it and a check on it completes, while the
// process's peak memory grows by less than three times the file's size.
#include "LengthStreams.h"
#include "WindowState.h"

#include "DllFixture.h"
#include "ProcessMemory.h"

#include <QFile>
#include <QtTest>

using testsupport::DllFixture;

namespace {
constexpr qsizetype kFileSize = 200 * 1000 * 1000;
constexpr int kWordLength = 10;

// The n-th ten-letter word: n written in base 26 with the letters A to Z.
void putWord(char* out, quint64 n) {
    for (int i = kWordLength - 1; i >= 0; --i) {
        out[i] = static_cast<char>('A' + n % 26);
        n /= 26;
    }
}

// Writes about `size` bytes of distinct words, one a line with LF (the most lines per
// byte), and returns the last word written.
QByteArray writeLargeList(const QString& path, qsizetype size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    constexpr qsizetype kLine = kWordLength + 1;
    QByteArray block(kLine * 65536, '\n');
    quint64 n = 0;
    for (qsizetype written = 0; written < size; written += block.size()) {
        for (qsizetype at = 0; at < block.size(); at += kLine)
            putWord(block.data() + at, n++);
        if (file.write(block) != block.size())
            return {};
    }
    return block.right(kLine).chopped(1);
}
} // namespace

class LargeLengthListTest : public QObject {
    Q_OBJECT
private slots:
    void loadsAndChecksWithinThreeTimesItsSize();
};

void LargeLengthListTest::loadsAndChecksWithinThreeTimesItsSize() {
    DllFixture fixture;
    fixture.writeEmptyLengthLists();
    const QString path = fixture.pathOf(wordlists::lengthListName(kWordLength - 2));
    const QByteArray lastWord = writeLargeList(path, kFileSize);
    QVERIFY(!lastWord.isEmpty());
    const qint64 fileSize = QFileInfo(path).size();

    testsupport::resetPeakMemory();
    const qint64 before = testsupport::peakMemory();
    {
        wordlists::LengthStreams streams;
        lookups::WindowState state(streams);
        state.FormCreate();
        QCOMPARE(streams.size(kWordLength - 2),
                 fileSize / (kWordLength + 1) * kWordLength + fileSize / (kWordLength + 1));

        state.Edit300.setText(QString::fromLatin1(lastWord));
        state.VerifClick();
        QCOMPARE(state.Edit100.text(), QStringLiteral("Ce Mot existe bien!!!!!!!"));
        QCOMPARE(state.RichEdit11.lines().lines(), QStringList{QString::fromLatin1(lastWord)});

        state.Edit300.setText(QStringLiteral("ZZZZZZZZZZ"));
        state.VerifClick();
        QCOMPARE(state.Edit100.text(), QStringLiteral("Ce Mot n'existe pas!!!!!!"));
        QCOMPARE(state.RichEdit11.lines().lineCount(), fileSize / (kWordLength + 1));
        QCOMPARE(state.RichEdit11.lines().line(0), QStringLiteral("AAAAAAAAAA"));
    }
    const qint64 growth = testsupport::peakMemory() - before;
    qInfo("file %lld MB, peak memory growth %lld MB", fileSize >> 20, growth >> 20);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's shadow memory and quarantine make the figure meaningless");
#endif
    QVERIFY2(growth <= 3 * fileSize, "peak memory grew by more than three times the file");
}

QTEST_GUILESS_MAIN(LargeLengthListTest)
#include "tst_large_length_list.moc"
