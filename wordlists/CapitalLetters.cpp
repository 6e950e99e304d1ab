// One pass over each list's bytes, or over its decoded text for a list that had a mark.
#include "CapitalLetters.h"

#include "LengthStreams.h"
#include "LineSplitter.h"

#include <algorithm>

namespace wordlists {

namespace {

template <typename Char> bool isWordCharacter(Char c) {
    return (c >= Char('A') && c <= Char('Z')) || platform::isLineEnd(c);
}

// Checked a block at a time without an early exit inside the block, so that the compiler
// can vectorise the inner loop.
template <typename Char> bool allWordCharacters(const Char* data, qsizetype size) {
    constexpr qsizetype kBlock = 4096;
    for (qsizetype start = 0; start < size; start += kBlock) {
        const qsizetype end = std::min(size, start + kBlock);
        bool other = false;
        for (qsizetype i = start; i < end; ++i)
            other |= !isWordCharacter(data[i]);
        if (other)
            return false;
    }
    return true;
}

} // namespace

bool onlyCapitalLetters(const LengthStreams& streams) {
    for (int slot = 0; slot < kLengthSlots; ++slot) {
        const platform::RichEditText& list = streams.text(slot);
        const QByteArrayView bytes = list.ansi();
        if (!bytes.isEmpty()) {
            // The text ends at a NUL, as the list reads it: what follows is no word.
            if (!allWordCharacters(bytes.data(), platform::textEnd(bytes.data(), bytes.size())))
                return false;
        } else if (!list.isEmpty()) {
            const QString& content = list.content();
            if (!allWordCharacters(content.utf16(), content.size()))
                return false;
        }
    }
    return true;
}

} // namespace wordlists
