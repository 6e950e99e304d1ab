// Turning found words into the text that is shown, copied and saved.
#include "SearchResult.h"

namespace lookups {

// A place whose joker bit is set is shifted from capital to lower case: "CHAT" with places 0b0100
// shows "CHaT". With no jokers list every place stays capital.
QString SearchGroup::wordText(qsizetype i) const {
    const char* word = letters(i);
    const std::uint32_t places = jokers.empty() ? 0 : jokers[std::size_t(i)];
    QString text(length, Qt::Uninitialized);
    for (int p = 0; p < length; ++p) {
        const bool joker = (places >> p) & 1u;
        text[p] = QLatin1Char(joker ? char(word[p] - 'A' + 'a') : word[p]);
    }
    return text;
}

qsizetype SearchResult::count() const {
    qsizetype total = 0;
    for (const SearchGroup& group : groups)
        total += group.size();
    return total;
}

QStringList SearchResult::words() const {
    QStringList all;
    all.reserve(count());
    for (const SearchGroup& group : groups) {
        for (qsizetype i = 0; i < group.size(); ++i)
            all += group.wordText(i);
    }
    return all;
}

QStringList SearchResult::lines() const {
    QStringList all;
    // One line per word plus one heading per group.
    all.reserve(count() + qsizetype(groups.size()));
    for (const SearchGroup& group : groups) {
        all += group.heading;
        for (qsizetype i = 0; i < group.size(); ++i)
            all += group.wordText(i);
    }
    return all;
}

} // namespace lookups
