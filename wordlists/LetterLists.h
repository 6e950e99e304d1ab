// The letter lists: one UTF-16 file of words per initial letter, read from disk on every
// listing and turned into list items.
#pragma once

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

} // namespace wordlists
