// Reading and decoding the letter lists.
#include "LetterLists.h"

#include "FileAccess.h"
#include "FileTables.h"
#include "ListText.h"
#include "PlatformError.h"

#include <QString>

namespace wordlists {

QStringList decodeLetterList(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        bytes = bytes.sliced(2);
    if (bytes.size() == 1)
        throw platform::EncodingError();

    // Built from byte pairs, so the result does not depend on the machine's byte order.
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < units; ++i)
        out[i] = static_cast<char16_t>(in[2 * i] | (in[2 * i + 1] << 8));
    return platform::splitListText(text);
}

QStringList readLetterList(char letter) {
    return decodeLetterList(platform::readWholeFile(letterListName(letter)));
}

} // namespace wordlists
