// Turning found words into the text that is shown, copied and saved.
#include "SearchResult.h"

namespace lookups {

qsizetype SearchResult::count() const {
    qsizetype total = 0;
    for (const SearchGroup& group : groups)
        total += qsizetype(group.hits.size());
    return total;
}

QString SearchResult::wordText(const SearchHit& hit) {
    QString text(hit.length, Qt::Uninitialized);
    for (int i = 0; i < hit.length; ++i) {
        const char c = hit.letters[i];
        const bool joker = (hit.jokers >> i) & 1u;
        text[i] = QLatin1Char(joker ? char(c - 'A' + 'a') : c);
    }
    return text;
}

QStringList SearchResult::words() const {
    QStringList all;
    all.reserve(count());
    for (const SearchGroup& group : groups) {
        for (const SearchHit& hit : group.hits)
            all += wordText(hit);
    }
    return all;
}

QStringList SearchResult::lines() const {
    QStringList all;
    all.reserve(count() + qsizetype(groups.size()));
    for (const SearchGroup& group : groups) {
        all += group.heading;
        for (const SearchHit& hit : group.hits)
            all += wordText(hit);
    }
    return all;
}

} // namespace lookups
