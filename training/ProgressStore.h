// The player's progress: one SQLite file holding each question's memory and every answer
// given. When the file cannot be used it is left as it is and progress is kept in memory
// only, for this session, with a French message saying why.
#pragma once

#include "FinishedGame.h"
#include "Fsrs.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class QSqlError;

namespace training {

// One answer, as it is recorded.
struct Answer {
    QString exerciseKey;
    QString question;
    Card card; // the question's memory after this answer
    Rating rating = Rating::Again;
    QDateTime answeredAt;
    std::chrono::milliseconds elapsed{0};
    int found = 0; // answers found
    int total = 0; // answers the question had
    bool shown = false;
};

// A question due for review.
struct DueQuestion {
    QString question;
    QDateTime due;
};

class ProgressStore {
public:
    static constexpr int kSchemaVersion = 1;
    // How long a write waits for another window holding the file.
    static constexpr int kBusyTimeoutMs = 5000;

    // The file "progression.sqlite" in the user's data folder.
    ProgressStore();
    // The file at `filePath` (created with its folder when missing).
    explicit ProgressStore(const QString& filePath);
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // Empty when the system knows no data folder for the user.
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }
    // False when progress is kept in memory only; problem() then says why, in French.
    bool canSave() const { return m_problem.isEmpty(); }
    QString problem() const { return m_problem; }

    // A question's memory, none when it was never answered.
    std::optional<Card> card(const QString& exerciseKey, const QString& question) const;
    // The questions of an exercise due at `now`, most overdue first.
    QList<DueQuestion> due(const QString& exerciseKey, const QDateTime& now) const;
    // Every question of an exercise that was answered at least once.
    QSet<QString> known(const QString& exerciseKey) const;
    // Questions of an exercise answered for the first time in [from, to).
    int introducedBetween(const QString& exerciseKey, const QDateTime& from,
                          const QDateTime& to) const;

    // Writes one answer and the question's new memory in one transaction. False when it could
    // not be written: the answer is then kept in memory and problem() says why.
    bool record(const Answer& answer);

    // For statistics: each stored question's state and due time (all exercises when the key
    // is empty), and each answer's time and rating.
    struct CardRow {
        QString exerciseKey;
        CardState state;
        QDateTime due;
    };
    QList<CardRow> cards(const QString& exerciseKey) const;
    struct AnswerRow {
        QDateTime answeredAt;
        Rating rating;
    };
    QList<AnswerRow> answers(const QString& exerciseKey, const QDateTime& from,
                             const QDateTime& to) const;
    // Time taken by the last `count` answers of an exercise rated Good or Easy, per answer
    // word, for judging what is quick.
    QList<double> recentSecondsPerWord(const QString& exerciseKey, int count) const;

    // Writes a finished duplicate game and its sheet in one transaction. False when it could
    // not be written: it is then kept in memory and problem() says why.
    bool recordGame(const FinishedGame& game);
    // The finished games, the last one first.
    QList<FinishedGame> games() const;

private:
    class Connection;
    void open();
    QString openFile();
    QString failureMessage(const QString& what, const QSqlError& error) const;
    // Leaves the file as it is and keeps progress in memory from now on.
    void useMemory(const QString& problem) const;
    // Sets the problem from a failed query: a damaged file is left from then on.
    void failed(const QString& what, const QSqlError& error) const;

    QString m_filePath;
    // A read that finds the file damaged moves to memory, even from a const method.
    mutable QString m_problem;
    mutable std::unique_ptr<Connection> m_db;
};

} // namespace training
