// The advanced searches over the length lists already in memory: anagrams of a rack with
// jokers, the rack plus one letter, patterns, and the letters that extend a word. Fast
// enough to run at every key press; no file is read.
#pragma once

#include "FileTables.h"
#include "RichEditText.h"
#include "SearchInput.h"
#include "SearchResult.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace wordlists {
class LengthStreams;
}

namespace lookups {

class WordIndex;

struct SearchRequest {
    SearchMode mode = SearchMode::Anagrams;
    QString typed;
    bool shorterToo = false; // anagrams: every word of 2 letters or more from the rack
    int minLength = 2;       // pattern: shortest and longest word wanted
    int maxLength = 22;
};

class AdvancedSearch {
public:
    explicit AdvancedSearch(const wordlists::LengthStreams& streams);
    ~AdvancedSearch();
    AdvancedSearch(const AdvancedSearch&) = delete;
    AdvancedSearch& operator=(const AdvancedSearch&) = delete;

    // Runs one search. Empty input gives an empty result; refused input, a result with
    // only a French message.
    SearchResult run(const SearchRequest& request);

    // Builds the index now if the lists changed since it was built, so that the next
    // search does not wait for it.
    void prepare() { currentIndex(); }

private:
    // The index of the lists as they stand: built at the first search, and again only
    // when a list has been replaced since.
    std::shared_ptr<const WordIndex> currentIndex();

    const wordlists::LengthStreams& m_streams;
    std::shared_ptr<const WordIndex> m_index;
    // The lists as they were indexed: shared copies, compared with the lists as they are.
    std::array<platform::RichEditText, wordlists::kLengthSlots> m_indexedLists;
};

} // namespace lookups
