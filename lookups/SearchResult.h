// The answer of an advanced search: groups of words under a heading, or a French message.
// Words stay references into the index, so that even a search that matches the whole
// dictionary answers without making a string per word; a view makes the ones it shows.
#pragma once

#include "RecycledBlocks.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace lookups {

class WordIndex;

// Words of one length under one heading, as their numbers among the index's words of that
// length, in the order shown.
struct SearchGroup {
    QString heading;
    int length = 0;
    const char* packed = nullptr; // the index's words of that length, without separators
    WordNumbers words;
    // Empty, or for each word the places that a "?" fills (bit n: place n).
    std::vector<std::uint32_t> jokers;

    qsizetype size() const { return qsizetype(words.size()); }
    const char* letters(qsizetype i) const {
        return packed + std::size_t(words[std::size_t(i)]) * std::size_t(length);
    }
    // The word as shown: capital letters, the ones a "?" stands for in lower case.
    QString wordText(qsizetype i) const;
};

class SearchResult {
public:
    QString error; // French; then there are no groups
    std::vector<SearchGroup> groups;

    // Number of words shown, all groups together.
    qsizetype count() const;
    // Every word as shown, group after group.
    QStringList words() const;
    // What the list shows: each heading followed by its words.
    QStringList lines() const;

    // Keeps the words' letters alive as long as the result.
    std::shared_ptr<const WordIndex> index;
};

} // namespace lookups
