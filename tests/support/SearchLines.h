// The lines the advanced search shows for a rack plus one letter, as the tests expect them.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace testsupport {

// Every letter from A to Z under its heading, with the words found for some of them.
inline QStringList plusOneLines(const QMap<char, QStringList>& found) {
    QStringList lines;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QStringList words = found.value(letter);
        const QString count = words.isEmpty()     ? QStringLiteral("aucun mot")
                              : words.size() == 1 ? QStringLiteral("1 mot")
                                                  : QStringLiteral("%1 mots").arg(words.size());
        lines << QStringLiteral("%1 : %2").arg(QString(QLatin1Char(letter)), count) << words;
    }
    return lines;
}

} // namespace testsupport
