// Reading and decoding the letter lists.
#include "LetterLists.h"

#include "FileAccess.h"
#include "FileTables.h"
#include "LineSplitter.h"
#include "ListText.h"
#include "PlatformError.h"
#include "Utf16.h"

#include <QString>

#include <bit>

namespace wordlists {

QStringList decodeLetterList(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        bytes = bytes.sliced(2);
    if (bytes.size() == 1)
        throw platform::EncodingError();

    return platform::splitListText(platform::decodeUtf16(bytes, platform::ByteOrder::LittleEndian));
}

QStringList readLetterList(char letter) {
    return decodeLetterList(platform::readWholeFile(letterListName(letter)));
}

LetterList LetterList::read(char letter) {
    return LetterList(platform::readWholeFile(letterListName(letter)));
}

LetterList::LetterList(QByteArray bytes) : m_bytes(std::move(bytes)) {
    if (m_bytes.startsWith("\xFF\xFE"))
        m_first = 1;
    if (m_bytes.size() - 2 * m_first == 1)
        throw platform::EncodingError();
}

bool LetterList::isEmpty() const {
    // The first unit, if any: U+0000 ends the text before any item.
    const qsizetype at = 2 * m_first;
    return m_bytes.size() < at + 2 || (m_bytes[at] == 0 && m_bytes[at + 1] == 0);
}

QStringList LetterList::items() const {
    return decodeLetterList(m_bytes);
}

QStringList LetterList::itemsOfLength(qsizetype length) const {
    // One pass over the units, split as every list text is; only the items of the length
    // asked for are decoded.
    const auto decode = [&](QByteArrayView units) {
        return platform::decodeUtf16(units, platform::ByteOrder::LittleEndian);
    };
    const QByteArrayView text = QByteArrayView(m_bytes).sliced(2 * m_first);
    QStringList kept;
    if constexpr (std::endian::native == std::endian::little) {
        // The file's units read in place, where the machine's order is the file's.
        const auto* units = reinterpret_cast<const char16_t*>(text.data());
        platform::forEachLine(units, text.size() / 2, [&](qsizetype begin, qsizetype end) {
            if (end - begin == length)
                kept.append(decode(text.sliced(2 * begin, 2 * length)));
        });
    } else {
        const QString units = decode(text);
        platform::forEachLine(units.utf16(), units.size(), [&](qsizetype begin, qsizetype end) {
            if (end - begin == length)
                kept.append(units.sliced(begin, length));
        });
    }
    return kept;
}

} // namespace wordlists
