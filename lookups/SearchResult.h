// The answer of an advanced search: groups of words under a heading, or a French message.
// Words stay references into the index, so that even a search that matches the whole
// dictionary answers without making a string per word; a view makes the ones it shows.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace lookups {

class WordIndex;

// One word found: its letters in the index, and which of its places a "?" fills.
struct SearchHit {
    const char* letters = nullptr;
    std::uint32_t jokers = 0; // bit n: place n shows in lower case
    std::uint8_t length = 0;
};

struct SearchGroup {
    QString heading;
    std::vector<SearchHit> hits;
};

class SearchResult {
public:
    QString error; // French; then there are no groups
    std::vector<SearchGroup> groups;

    // Number of words shown, all groups together.
    qsizetype count() const;
    // The word as shown: capital letters, the ones a "?" stands for in lower case.
    static QString wordText(const SearchHit& hit);
    // Every word as shown, group after group.
    QStringList words() const;
    // What the list shows: each heading followed by its words.
    QStringList lines() const;

    // Keeps the words' letters alive as long as the result.
    std::shared_ptr<const WordIndex> index;
};

} // namespace lookups
