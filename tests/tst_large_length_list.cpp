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

// The n-th word of `length` letters: n written in base 26 with the letters A to Z.
void putWord(char* out, int length, quint64 n) {
    for (int i = length - 1; i >= 0; --i) {
        out[i] = static_cast<char>('A' + n % 26);
        n /= 26;
    }
}

// Writes `mark` then about `size` bytes of words, one a line with LF (the most lines per
// byte), and returns the last word written.
QByteArray writeLargeList(const QString& path, const QByteArray& mark, int length, qsizetype size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(mark) != mark.size())
        return {};
    const qsizetype line = length + 1;
    QByteArray block(line * 65536, '\n');
    quint64 n = 0;
    for (qsizetype written = 0; written < size; written += block.size()) {
        for (qsizetype at = 0; at < block.size(); at += line)
            putWord(block.data() + at, length, n++);
        if (file.write(block) != block.size())
            return {};
    }
    return block.right(line).chopped(1);
}
} // namespace

class LargeLengthListTest : public QObject {
    Q_OBJECT
private slots:
    void loadsAndChecksWithinThreeTimesItsSize_data();
    void loadsAndChecksWithinThreeTimesItsSize();
};

void LargeLengthListTest::loadsAndChecksWithinThreeTimesItsSize_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("mark");
    QTest::newRow("ten-letter words") << 10 << QByteArray();
    // The most lines a file of that size can hold: the cost of each line shows most.
    QTest::newRow("two-letter words") << 2 << QByteArray();
    // A mark makes the list decoded as it is read rather than kept as bytes.
    QTest::newRow("ten-letter words after a UTF-8 mark") << 10 << QByteArray("\xEF\xBB\xBF");
}

void LargeLengthListTest::loadsAndChecksWithinThreeTimesItsSize() {
    QFETCH(int, length);
    QFETCH(QByteArray, mark);
    DllFixture fixture;
    fixture.writeEmptyLengthLists();
    const QString path = fixture.pathOf(wordlists::lengthListName(length - 2));
    const QByteArray lastWord = writeLargeList(path, mark, length, kFileSize);
    QVERIFY(!lastWord.isEmpty());
    const qint64 fileSize = QFileInfo(path).size();
    const qint64 lines = (fileSize - mark.size()) / (length + 1);

    testsupport::WindowDriver window;
    testsupport::resetPeakMemory();
    const qint64 before = testsupport::peakMemory();
    window.open();
    QVERIFY(window.reports().isEmpty());
    QCOMPARE(window.state().lengthStreams().size(length - 2), fileSize);

    window.type("Edit300", QString::fromLatin1(lastWord).toLower());
    window.click("Verif");
    QCOMPARE(window.shown("Edit100"), QStringLiteral("Ce Mot existe bien!!!!!!!"));
    QCOMPARE(window.viewLines(), QStringList{QString::fromLatin1(lastWord)});

    // Every word of the list in the result view, drawn.
    window.type("Edit4", QString::number(length));
    window.click("BitBtn1");
    QCOMPARE(window.shown("Edit100"), QStringLiteral("Ce Mot n'existe pas!!!!!!"));
    QCOMPARE(window.viewRows(), lines);
    auto* view = qobject_cast<QAbstractItemView*>(window.control("RichEdit11"));
    QCOMPARE(view->model()->index(0, 0).data().toString(), QString(length, QLatin1Char('A')));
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
