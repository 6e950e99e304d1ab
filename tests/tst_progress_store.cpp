// The progress file: what is written survives a restart and a process killed while writing;
// a file that is not ours, damaged or newer, and a folder that cannot be written, are left
// as they are while training goes on in memory; two processes on one file lose nothing.
#include "ProgressStore.h"

#include <QtTest>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
using training::ProgressStore;

namespace {

const QString kKey = QStringLiteral("anagrammes-7");

training::Answer answerFor(const QString& question, const QDateTime& at, int reps = 1) {
    training::Answer answer;
    answer.exerciseKey = kKey;
    answer.question = question;
    answer.answeredAt = at;
    answer.card.state = training::CardState::Review;
    answer.card.stability = 3.25;
    answer.card.difficulty = 5.5;
    answer.card.due = at.addDays(3);
    answer.card.lastReview = at;
    answer.card.reps = reps;
    answer.rating = training::Rating::Good;
    answer.elapsed = 4200ms;
    answer.found = answer.total = 2;
    return answer;
}

const QDateTime kNow = QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);

training::FinishedGame gameFor(quint64 seed, const QDateTime& at) {
    training::FinishedGame game;
    game.seed = seed;
    game.finishedAt = at;
    game.sheet = {{1, QStringLiteral("AEINRST"), QStringLiteral("H4 TANIERES"), 74,
                   QStringLiteral("H8 ENTRAIS"), 66},
                  {2, QStringLiteral("E?BUZLA"), QStringLiteral("4C ZEBu"), 39, QString(), 0}};
    game.playerTotal = 66;
    game.topTotal = 113;
    return game;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs SQL on the file directly, as another program would; returns the first column of
// the first row.
QVariant sqlValue(const QString& path, const QString& sql) {
    QVariant value;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("direct"));
    return value;
}

// A store with a few answers, closed: the whole content is in the main file.
void makeStore(const QString& path, int answers) {
    ProgressStore store(path);
    QVERIFY2(store.canSave(), qPrintable(store.problem()));
    for (int i = 0; i < answers; ++i)
        QVERIFY(store.record(answerFor(QStringLiteral("Q%1").arg(i), kNow.addSecs(i))));
}

} // namespace

class ProgressStoreTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void savesAndReopens();
    void killedWhileWriting();
    void fileLeftUntouched_data();
    void fileLeftUntouched();
    void folderNotWritable_data();
    void folderNotWritable();
    void twoConnections();
    void gamesSavedAndReopened();
    void fileFromBeforeGamesGetsTheirTables();

private:
    QString path(const QString& name = QStringLiteral("progression.sqlite")) const {
        return m_dir->filePath(name);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void ProgressStoreTest::savesAndReopens() {
    {
        ProgressStore store(path(QStringLiteral("sub/folder/progression.sqlite")));
        QVERIFY2(store.canSave(), qPrintable(store.problem()));
        QVERIFY(store.problem().isEmpty());
        QVERIFY(!store.card(kKey, QStringLiteral("AEINRST")));
        QVERIFY(store.record(answerFor(QStringLiteral("AEINRST"), kNow)));
        QVERIFY(store.record(answerFor(QStringLiteral("AEINRST"), kNow.addDays(3), 2)));
    }
    const QString file = path(QStringLiteral("sub/folder/progression.sqlite"));
    QCOMPARE(sqlValue(file, QStringLiteral("PRAGMA user_version")).toInt(),
             ProgressStore::kSchemaVersion);
    QCOMPARE(sqlValue(file, QStringLiteral("SELECT count(*) FROM answers")).toInt(), 2);

    ProgressStore store(file);
    QVERIFY(store.canSave());
    const std::optional<training::Card> card = store.card(kKey, QStringLiteral("AEINRST"));
    QVERIFY(card);
    QCOMPARE(card->reps, 2);
    QCOMPARE(card->stability, 3.25);
    QCOMPARE(card->difficulty, 5.5);
    QCOMPARE(card->due, kNow.addDays(6));
    QCOMPARE(card->lastReview, kNow.addDays(3));
    QCOMPARE(card->state, training::CardState::Review);
    // Introduced at the first answer, not the second.
    QCOMPARE(store.introducedBetween(kKey, kNow, kNow.addSecs(1)), 1);
    QCOMPARE(store.introducedBetween(kKey, kNow.addDays(1), kNow.addDays(4)), 0);
    QCOMPARE(store.due(kKey, kNow.addDays(6)).size(), 1);
    QCOMPARE(store.due(kKey, kNow.addDays(5)).size(), 0);
    QCOMPARE(store.due(QStringLiteral("rallonges"), kNow.addDays(6)).size(), 0);
    QCOMPARE(store.known(kKey), QSet<QString>{QStringLiteral("AEINRST")});
    QCOMPARE(store.recentSecondsPerWord(kKey, 10), (QList<double>{2.1, 2.1}));
}

// A second process records answers one by one and is killed with SIGKILL in the middle: at
// most the answer being written is lost, and the file opens cleanly.
void ProgressStoreTest::killedWhileWriting() {
    QProcess writer;
    writer.start(QStringLiteral(PROGRESS_WRITER_PATH),
                 {QStringLiteral("write"), path(), QStringLiteral("1000000"), QStringLiteral("Q")});
    QVERIFY(writer.waitForStarted());
    QByteArray acknowledged;
    while (acknowledged.count('\n') < 100 && writer.state() == QProcess::Running) {
        writer.waitForReadyRead(5000);
        acknowledged += writer.readAllStandardOutput();
    }
    writer.kill(); // SIGKILL: no chance to finish anything
    QVERIFY(writer.waitForFinished());
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    acknowledged += writer.readAllStandardOutput();
    const int written = int(acknowledged.count('\n'));
    QVERIFY2(written >= 100, writer.readAllStandardError().constData());

    ProgressStore store(path());
    QVERIFY2(store.canSave(), qPrintable(store.problem()));
    const QSet<QString> known = store.known(kKey);
    QVERIFY(known.size() >= written);
    QVERIFY(known.size() <= written + 1);
    for (int i = 0; i < written; ++i)
        QVERIFY(known.contains(QStringLiteral("Q%1").arg(i)));
    QVERIFY(store.record(answerFor(QStringLiteral("after"), kNow)));
    QCOMPARE(sqlValue(path(), QStringLiteral("PRAGMA integrity_check")).toString(),
             QStringLiteral("ok"));
    QCOMPARE(sqlValue(path(), QStringLiteral("SELECT count(*) FROM answers")).toInt(),
             known.size() + 1);
}

void ProgressStoreTest::fileLeftUntouched_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("says");
    QTest::newRow("a text file") << "text"
                                 << "n'est pas un fichier de progression";
    QTest::newRow("empty header") << "zeros"
                                  << "n'est pas un fichier de progression";
    QTest::newRow("another program's database") << "other"
                                                << "n'est pas un fichier de progression";
    QTest::newRow("newer schema") << "newer"
                                  << "version plus récente";
    QTest::newRow("truncated") << "truncated"
                               << "endommagé";
    QTest::newRow("pages overwritten") << "overwritten"
                                       << "endommagé";
    QTest::newRow("a folder") << "folder"
                              << "ne peut pas être lu";
}

// The file is never written, deleted or replaced, and training goes on with the progress in
// memory, which a French message says.
void ProgressStoreTest::fileLeftUntouched() {
    QFETCH(QString, damage);
    QFETCH(QString, says);
    const QString file = path();
    if (damage == QLatin1String("text")) {
        writeBytes(file, "AEINRST 3\nEST 1\n");
    } else if (damage == QLatin1String("zeros")) {
        writeBytes(file, QByteArray(8192, '\0'));
    } else if (damage == QLatin1String("other")) {
        QCOMPARE(sqlValue(file, QStringLiteral("CREATE TABLE notes (text)")), QVariant());
        QVERIFY(QFileInfo(file).size() > 0);
    } else if (damage == QLatin1String("newer")) {
        makeStore(file, 3);
        sqlValue(file, QStringLiteral("PRAGMA user_version = 2"));
    } else if (damage == QLatin1String("truncated")) {
        makeStore(file, 200);
        QVERIFY(QFile::resize(file, 4096));
    } else if (damage == QLatin1String("overwritten")) {
        makeStore(file, 200);
        QByteArray bytes = bytesOf(file);
        QVERIFY(bytes.size() > 3 * 4096);
        for (qsizetype i = 4096; i < bytes.size(); ++i)
            bytes[i] = char(0xA5 ^ (i * 7));
        writeBytes(file, bytes);
    } else if (damage == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    }
    const QByteArray before = bytesOf(file);
    const QStringList filesBefore =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    {
        ProgressStore store(file);
        QVERIFY(!store.canSave());
        QVERIFY2(store.problem().contains(says), qPrintable(store.problem()));
        QVERIFY2(store.problem().contains(QDir::toNativeSeparators(file)),
                 qPrintable(store.problem()));
        QVERIFY(store.problem().contains(QStringLiteral("ne sera pas enregistrée")));
        // Training goes on: answers are kept for the session.
        QVERIFY(store.record(answerFor(QStringLiteral("AEINRST"), kNow)));
        QVERIFY(store.card(kKey, QStringLiteral("AEINRST")));
        QCOMPARE(store.due(kKey, kNow.addDays(3)).size(), 1);
        // So do duplicate games.
        QVERIFY(store.recordGame(gameFor(12, kNow)));
        QCOMPARE(store.games(), QList<training::FinishedGame>{gameFor(12, kNow)});
    }
    QCOMPARE(bytesOf(file), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
}

void ProgressStoreTest::folderNotWritable_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("says");
    QTest::newRow("cannot be created") << "/proc/vocabrel-test"
                                       << "ne peut pas être créé";
    QTest::newRow("read-only") << ""
                               << "n'est pas accessible en écriture";
}

// A folder that cannot be written: progress kept in memory, said in French. A read-only
// folder is checked in a second process, which gives up root first when the tests run as
// root (root writes anywhere).
void ProgressStoreTest::folderNotWritable() {
    QFETCH(QString, folder);
    QFETCH(QString, says);
    if (!folder.isEmpty()) {
        ProgressStore store(folder + QStringLiteral("/progression.sqlite"));
        QVERIFY(!store.canSave());
        QVERIFY2(store.problem().contains(says), qPrintable(store.problem()));
        QVERIFY(store.record(answerFor(QStringLiteral("EST"), kNow)));
        QVERIFY(store.card(kKey, QStringLiteral("EST")));
        QVERIFY(!QFileInfo::exists(folder));
        return;
    }
    const QString readOnly = path(QStringLiteral("lecture-seule"));
    makeStore(readOnly + QStringLiteral("/progression.sqlite"), 2);
    const QByteArray before = bytesOf(readOnly + QStringLiteral("/progression.sqlite"));
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(readOnly).constData(), 0555) == 0);
    QVERIFY(::chmod(QFile::encodeName(readOnly + QStringLiteral("/progression.sqlite")).constData(),
                    0644) == 0);
    QProcess check;
    check.start(QStringLiteral(PROGRESS_WRITER_PATH),
                {QStringLiteral("check"), readOnly + QStringLiteral("/progression.sqlite"),
                 QStringLiteral("nobody")});
    QVERIFY(check.waitForFinished());
    QCOMPARE(check.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(check.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("memory"));
    QVERIFY2(lines.value(1).contains(says), qPrintable(lines.value(1)));
    QVERIFY(::chmod(QFile::encodeName(readOnly).constData(), 0755) == 0);
    QCOMPARE(bytesOf(readOnly + QStringLiteral("/progression.sqlite")), before);
}

// Two processes write to one file at once, one short transaction per answer: every answer of
// both is there. Two stores in one process see each other's answers.
void ProgressStoreTest::twoConnections() {
    constexpr int kEach = 150;
    QProcess first;
    QProcess second;
    for (QProcess* writer : {&first, &second})
        writer->start(QStringLiteral(PROGRESS_WRITER_PATH),
                      {QStringLiteral("write"), path(), QString::number(kEach),
                       writer == &first ? QStringLiteral("A") : QStringLiteral("B")});
    {
        // A third connection writes meanwhile, from this process.
        ProgressStore store(path());
        QVERIFY2(store.canSave(), qPrintable(store.problem()));
        for (int i = 0; i < 20; ++i)
            QVERIFY(store.record(answerFor(QStringLiteral("C%1").arg(i), kNow)));
    }
    for (QProcess* writer : {&first, &second}) {
        QVERIFY(writer->waitForFinished(60000));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QVERIFY2(writer->exitCode() == 0, writer->readAllStandardError().constData());
        QCOMPARE(writer->readAllStandardOutput().count('\n'), kEach);
    }
    QCOMPARE(sqlValue(path(), QStringLiteral("SELECT count(*) FROM answers")).toInt(),
             2 * kEach + 20);
    QCOMPARE(sqlValue(path(), QStringLiteral("PRAGMA integrity_check")).toString(),
             QStringLiteral("ok"));

    ProgressStore one(path());
    ProgressStore other(path());
    QVERIFY(one.record(answerFor(QStringLiteral("shared"), kNow)));
    QVERIFY(other.card(kKey, QStringLiteral("shared")));
    QVERIFY(other.record(answerFor(QStringLiteral("shared"), kNow.addDays(1), 2)));
    QCOMPARE(one.card(kKey, QStringLiteral("shared"))->reps, 2);
    QCOMPARE(one.known(kKey).size(), 2 * kEach + 21);
}

// Finished games keep their totals and sheet, the last one first.
void ProgressStoreTest::gamesSavedAndReopened() {
    {
        ProgressStore store(path());
        QVERIFY(store.games().isEmpty());
        QVERIFY(store.recordGame(gameFor(7, kNow)));
        QVERIFY(store.recordGame(gameFor(999999999, kNow.addSecs(60))));
        QVERIFY(store.record(answerFor(QStringLiteral("AEINRST"), kNow)));
    }
    ProgressStore store(path());
    QVERIFY(store.canSave());
    const QList<training::FinishedGame> games = store.games();
    QCOMPARE(games.size(), 2);
    QCOMPARE(games[0], gameFor(999999999, kNow.addSecs(60)));
    QCOMPARE(games[1], gameFor(7, kNow));
    QCOMPARE(games[1].percent(), 100.0 * 66 / 113);
    QVERIFY(store.card(kKey, QStringLiteral("AEINRST")));
}

// A progress file written before duplicate games existed keeps its answers and its version,
// and gets the games' tables.
void ProgressStoreTest::fileFromBeforeGamesGetsTheirTables() {
    makeStore(path(), 3);
    sqlValue(path(), QStringLiteral("DROP TABLE game_moves"));
    sqlValue(path(), QStringLiteral("DROP TABLE games"));
    QCOMPARE(sqlValue(path(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = "
                                             "'games'"))
                 .toInt(),
             0);
    {
        ProgressStore store(path());
        QVERIFY2(store.canSave(), qPrintable(store.problem()));
        QCOMPARE(store.known(kKey).size(), 3);
        QVERIFY(store.recordGame(gameFor(5, kNow)));
    }
    QCOMPARE(sqlValue(path(), QStringLiteral("PRAGMA user_version")).toInt(),
             ProgressStore::kSchemaVersion);
    QCOMPARE(sqlValue(path(), QStringLiteral("SELECT count(*) FROM game_moves")).toInt(), 2);
}

QTEST_GUILESS_MAIN(ProgressStoreTest)
#include "tst_progress_store.moc"
