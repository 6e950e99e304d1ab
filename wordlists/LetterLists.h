// The letter lists: one UTF-16 file of words per initial letter, read from disk on every
// listing and turned into list items.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace wordlists {

// The items of a letter-list file's bytes. A leading FF FE is skipped and no other mark
// is known; the rest is UTF-16 little-endian, unvalidated, an odd last byte ignored.
// Items end at CR LF, CR or LF, and U+0000 ends the text. Raises the platform's
// EncodingError when exactly one byte is left after the mark.
QStringList decodeLetterList(QByteArrayView bytes);

// Reads the list of `letter` ('A' to 'Z') from disk and decodes it. Raises the platform's
// FileOpenError when the file cannot be opened.
QStringList readLetterList(char letter);

// A letter list as read, whose items are made only when asked for: a listing that keeps
// the words of one length makes no string for the others.
class LetterList {
public:
    // Raises FileOpenError when the file of `letter` cannot be opened, and EncodingError
    // as decodeLetterList does.
    static LetterList read(char letter);
    explicit LetterList(QByteArray bytes);

    // No item at all.
    bool isEmpty() const;
    // Every item: decodeLetterList of the bytes.
    QStringList items() const;
    // The items of `length` UTF-16 units, in order.
    QStringList itemsOfLength(qsizetype length) const;

private:
    QByteArray m_bytes;
    qsizetype m_first = 0; // first unit after the mark
};

} // namespace wordlists
