// A 200 MB length list: the window loads it, checks and lists it, and stays usable, while
// the process's peak memory grows by less than three times the file's size.
#include "FileTables.h"

#include "DllFixture.h"
#include "ProcessMemory.h"
#include "WindowDriver.h"

#include <QAbstractItemView>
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
    const qint64 lines = fileSize / (kWordLength + 1);

    testsupport::WindowDriver window;
    testsupport::resetPeakMemory();
    const qint64 before = testsupport::peakMemory();
    window.open();
    QVERIFY(window.reports().isEmpty());
    QCOMPARE(window.state().lengthStreams().size(kWordLength - 2), lines * (kWordLength + 1));

    window.type("Edit300", QString::fromLatin1(lastWord).toLower());
    window.click("Verif");
    QCOMPARE(window.shown("Edit100"), QStringLiteral("Ce Mot existe bien!!!!!!!"));
    QCOMPARE(window.viewLines(), QStringList{QString::fromLatin1(lastWord)});

    // Every word of the list in the result view, drawn.
    window.type("Edit4", QStringLiteral("10"));
    window.click("BitBtn1");
    QCOMPARE(window.shown("Edit100"), QStringLiteral("Ce Mot n'existe pas!!!!!!"));
    QCOMPARE(window.viewRows(), lines);
    auto* view = qobject_cast<QAbstractItemView*>(window.control("RichEdit11"));
    QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("AAAAAAAAAA"));
    QCOMPARE(view->model()->index(static_cast<int>(lines - 1), 0).data().toString(),
             QString::fromLatin1(lastWord));
    QVERIFY(!view->grab().isNull());

    // The window still answers.
    window.click("BitBtn2");
    QCOMPARE(window.viewRows(), 0);
    QVERIFY(window.reports().isEmpty());

    const qint64 growth = testsupport::peakMemory() - before;
    qInfo("file %lld MB, peak memory growth %lld MB", fileSize >> 20, growth >> 20);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's shadow memory and quarantine make the figure meaningless");
#endif
    QVERIFY2(growth <= 3 * fileSize, "peak memory grew by more than three times the file");
}

QTEST_MAIN(LargeLengthListTest)
#include "tst_large_length_list.moc"
