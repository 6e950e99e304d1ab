// The words of the in-memory length lists laid out for searching: per length, the distinct
// words in alphabetical order as packed letters, with the letter summary of each word.
#pragma once

#include "FileTables.h"
#include "SearchInput.h"
#include "UnsetOnGrowth.h"

#include <QByteArrayView>

#include <array>
#include <vector>

namespace wordlists {
class LengthStreams;
}

namespace lookups {

class WordIndex {
public:
    // Zero bytes after the last word of each length, so that a word can be read in wide
    // blocks past its end.
    static constexpr int kReadPadding = 32;

    // Reads every length list as it stands. A line that is not made of exactly its list's
    // number of capital letters A to Z cannot be played and is left out.
    explicit WordIndex(const wordlists::LengthStreams& streams);

    // Number of distinct words of `length` letters (0 outside 2 to 22).
    qsizetype count(int length) const;
    // The `i`-th word of `length` letters, alphabetical order.
    QByteArrayView word(int length, qsizetype i) const {
        return {shelf(length).letters.data() + i * length, length};
    }
    // All the words of `length` letters, one after the other without separators.
    const char* packed(int length) const { return shelf(length).letters.data(); }
    const LetterSummary* summaries(int length) const { return shelf(length).summaries.data(); }
    // Range [first, last) of the words of `length` letters that begin with `prefix`.
    std::pair<qsizetype, qsizetype> prefixRange(int length, QByteArrayView prefix) const;

private:
    struct Shelf {
        std::vector<char, UnsetOnGrowth<char>> letters;                     // count × length
        std::vector<LetterSummary, UnsetOnGrowth<LetterSummary>> summaries; // one per word
    };
    const Shelf& shelf(int length) const {
        Q_ASSERT(length >= wordlists::kFirstLength && length <= wordlists::kLastLength);
        return m_shelves[size_t(length - wordlists::kFirstLength)];
    }
    std::array<Shelf, wordlists::kLengthSlots> m_shelves;
};

} // namespace lookups
