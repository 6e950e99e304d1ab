// Folding typed text and reading it as a rack, a word or a pattern.
#include "SearchInput.h"

#include "LetterFolding.h"

#include <QChar>

namespace lookups {

namespace {

// The most letters a word may have: an Anagrams rack may fill it with letters and jokers together,
// a PlusOne or Hooks rack one place less, and a pattern with its fixed places.
constexpr int kLongestWord = 22;
constexpr int kMostJokers = 2;

// Folding has already made typed lower-case and accented letters capital, so only A to Z count
// here; anything else is refused by name.
bool isLetter(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// Called only on characters that isLetter accepted, so the narrowing keeps the letter.
char letterOf(QChar c) {
    return static_cast<char>(c.unicode());
}

// How a refused character is named in a message.
QString named(QChar c) {
    // A space would show nothing between the quotes, so it gets its own wording.
    if (c.isSpace())
        return QStringLiteral("Caractère espace refusé");
    return QStringLiteral("Caractère « %1 » refusé").arg(c);
}

QString refused(SearchMode mode, QChar c) {
    switch (mode) {
    case SearchMode::Anagrams:
        return named(c) + QStringLiteral(" : tapez des lettres, et « ? » pour un joker.");
    case SearchMode::Pattern:
        return named(c) +
               QStringLiteral(" : tapez des lettres, « ? », « * » ou des lettres entre crochets.");
    case SearchMode::PlusOne:
    case SearchMode::Hooks:
        break;
    }
    return named(c) + QStringLiteral(" : tapez seulement des lettres.");
}

QString tooLong(int most) {
    return QStringLiteral("%1 lettres au plus.").arg(most);
}

ParsedInput failed(QString message) {
    ParsedInput input;
    input.error = std::move(message);
    return input;
}

// Stops at the first character it refuses, so the message names that one. Only Anagrams takes "?";
// PlusOne and Hooks refuse it.
ParsedInput parseRack(SearchMode mode, QStringView text) {
    ParsedInput input;
    const bool jokersAllowed = mode == SearchMode::Anagrams;
    for (QChar c : text) {
        if (isLetter(c))
            input.letters += letterOf(c);
        else if (c == QLatin1Char('?') && jokersAllowed)
            ++input.jokers;
        else
            return failed(refused(mode, c));
    }
    if (input.jokers > kMostJokers)
        return failed(QStringLiteral("Deux « ? » au plus."));
    // The words found are one letter longer than the typed ones in both modes below.
    const int most = mode == SearchMode::Anagrams ? kLongestWord : kLongestWord - 1;
    // For example, a PlusOne rack of 22 letters fails with "21 lettres au plus.", since its words
    // would have 23.
    if (input.letters.size() + input.jokers > most)
        return failed(tooLong(most));
    return input;
}

// A letter gives a one-bit set, "?" all 26 bits, and brackets the union of their letters. A star
// has no letters and counts toward no limit, since only fixed places do.
ParsedInput parsePattern(QStringView text) {
    ParsedInput input;
    int fixedPlaces = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        PatternToken token;
        if (isLetter(c)) {
            token.letters = letterBit(letterOf(c));
        } else if (c == QLatin1Char('?')) {
            token.letters = kAnyLetter;
        } else if (c == QLatin1Char('*')) {
            // Several stars in a row mean the same as one.
            if (!input.pattern.empty() && input.pattern.back().anyRun)
                continue;
            token.anyRun = true;
        } else if (c == QLatin1Char('[')) {
            // For "[AE]" close is 3, the slice holds A and E, and i becomes 3, so the loop goes on
            // after the bracket. A nested "[" is refused as a member.
            const qsizetype close = text.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                return failed(QStringLiteral("Le crochet « [ » n'est pas refermé par « ] »."));
            for (QChar member : text.sliced(i + 1, close - i - 1)) {
                if (!isLetter(member))
                    return failed(named(member) +
                                  QStringLiteral(" entre crochets : seulement des lettres."));
                token.letters |= letterBit(letterOf(member));
            }
            // "[]" would give a place that no letter can fill.
            if (token.letters == 0)
                return failed(QStringLiteral("Mettez au moins une lettre entre les crochets."));
            i = close;
        } else if (c == QLatin1Char(']')) {
            // Bracket contents are skipped whole, so a "]" seen here has no "[" before it.
            return failed(QStringLiteral("Le crochet « ] » n'a pas de « [ » avant lui."));
        } else {
            return failed(refused(SearchMode::Pattern, c));
        }
        if (!token.anyRun)
            ++fixedPlaces;
        input.pattern.push_back(token);
    }
    // Tested after the whole text, so a refused character anywhere is reported before the length.
    if (fixedPlaces > kLongestWord)
        return failed(QStringLiteral("Le motif demande plus de %1 lettres.").arg(kLongestWord));
    return input;
}

} // namespace

QString foldTyped(QStringView text) {
    return wordlists::foldLetters(text);
}

// Every mode but Pattern is read as a rack; blank input returns a default ParsedInput, whose
// isEmpty() is true.
ParsedInput parseInput(SearchMode mode, QStringView typed) {
    const QString text = foldTyped(typed.trimmed());
    if (text.isEmpty())
        return {};
    if (mode == SearchMode::Pattern)
        return parsePattern(text);
    return parseRack(mode, text);
}

} // namespace lookups
