// A second process on a progress file, for the tests that kill it or run two at once.
//   progress_writer write FILE COUNT PREFIX  records COUNT answers, printing each number once
//                                            it is written
//   progress_writer check FILE [nobody]      prints whether progress can be saved and why not,
//                                            after giving up root for the user nobody if asked
#include "ProgressStore.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 64;
    if (args.size() > 3 && args[3] == QLatin1String("nobody") && geteuid() == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            return 65;
    }
    training::ProgressStore store(args[2]);
    if (args[1] == QLatin1String("check")) {
        std::printf("%s\n%s\n", store.canSave() ? "saves" : "memory", qPrintable(store.problem()));
        return 0;
    }
    if (args[1] != QLatin1String("write") || args.size() < 5)
        return 64;
    if (!store.canSave()) {
        std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
        return 2;
    }
    const int count = args[3].toInt();
    const QDateTime start = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        training::Answer answer;
        answer.exerciseKey = QStringLiteral("anagrammes-7");
        answer.question = args[4] + QString::number(i);
        answer.answeredAt = start.addMSecs(i);
        answer.card.state = training::CardState::Review;
        answer.card.stability = 3;
        answer.card.difficulty = 5;
        answer.card.due = answer.answeredAt.addDays(3);
        answer.card.lastReview = answer.answeredAt;
        answer.card.reps = 1;
        answer.rating = training::Rating::Good;
        answer.found = answer.total = 1;
        if (!store.record(answer)) {
            std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
            return 3;
        }
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
