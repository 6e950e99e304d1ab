// Unicode decomposition plus the few letters French spells out.
#include "LetterFolding.h"

namespace wordlists {

namespace {
// Letters that decomposition leaves whole but French spelling writes as two letters.
QLatin1String spelledOut(char16_t c) {
    switch (c) {
    case 0x0152: // Œ
    case 0x0153: // œ
        return QLatin1String("OE");
    case 0x00C6: // Æ
    case 0x00E6: // æ
        return QLatin1String("AE");
    case 0x00DF: // ß
    case 0x1E9E: // ẞ
        return QLatin1String("SS");
    default:
        return {};
    }
}

bool isAccent(QChar c) {
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}
} // namespace

QString foldLetters(QStringView text) {
    // Ligatures are spelled out after decomposition so that accented ones, such as Ǣ, fold too.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size() + 2);
    for (QChar c : decomposed) {
        // A mark left by the decomposition is the accent of the letter before it.
        if (isAccent(c) && !folded.isEmpty())
            continue;
        if (const QLatin1String letters = spelledOut(c.unicode()); !letters.isEmpty())
            folded += letters;
        else
            folded += c.toUpper();
    }
    return folded;
}

} // namespace wordlists
