// Folding of source lines to capital-letter words, and splitting of a whole word list.
#include "WordFolding.h"

#include <QChar>
#include <QSet>
#include <QString>

namespace dictionary {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

QByteArrayView trimmed(QByteArrayView line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlank(line[begin]))
        ++begin;
    while (end > begin && isBlank(line[end - 1]))
        --end;
    return line.sliced(begin, end - begin);
}

bool isAscii(QByteArrayView bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Most lines are plain ASCII: upper-case them directly and skip the Unicode work.
QByteArray foldAscii(QByteArrayView word) {
    QByteArray folded(word.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < word.size(); ++i) {
        char c = word[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c < 'A' || c > 'Z')
            return {};
        folded[i] = c;
    }
    return folded;
}

// Letters that Unicode decomposition leaves whole but French spelling writes as two letters.
QString spellOutLigatures(const QString& word) {
    QString spelled;
    spelled.reserve(word.size() + 4);
    for (QChar c : word) {
        switch (c.unicode()) {
        case 0x0152: // Œ
        case 0x0153: // œ
            spelled += QLatin1String("OE");
            break;
        case 0x00C6: // Æ
        case 0x00E6: // æ
            spelled += QLatin1String("AE");
            break;
        case 0x00DF: // ß
        case 0x1E9E: // ẞ
            spelled += QLatin1String("SS");
            break;
        default:
            spelled += c;
        }
    }
    return spelled;
}

QByteArray foldUnicode(QByteArrayView word) {
    // Invalid UTF-8 turns into U+FFFD, which the letter check below rejects.
    const QString decomposed =
        spellOutLigatures(QString::fromUtf8(word)).normalized(QString::NormalizationForm_D);
    QByteArray folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed) {
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            continue; // the accent, separated from its letter by the decomposition
        default:
            break;
        }
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return {};
        folded += static_cast<char>(u);
    }
    return folded;
}

} // namespace

QByteArray foldLine(QByteArrayView line) {
    const QByteArrayView word = trimmed(line);
    QByteArray folded = isAscii(word) ? foldAscii(word) : foldUnicode(word);
    if (folded.size() < kMinWordLength)
        return {};
    return folded;
}

std::vector<QByteArray> foldWordList(QByteArrayView contents) {
    if (contents.startsWith("\xEF\xBB\xBF"))
        contents = contents.sliced(3);

    std::vector<QByteArray> words;
    QSet<QByteArray> seen;
    qsizetype lineStart = 0;
    while (lineStart < contents.size()) {
        qsizetype lineEnd = contents.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = contents.size();
        QByteArray word = foldLine(contents.sliced(lineStart, lineEnd - lineStart));
        if (!word.isEmpty() && !seen.contains(word)) {
            seen.insert(word);
            words.push_back(std::move(word));
        }
        lineStart = lineEnd + 1;
    }
    return words;
}

} // namespace dictionary
