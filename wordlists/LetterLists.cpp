// Reading and decoding the letter lists.
#include "LetterLists.h"

#include "FileAccess.h"
#include "FileTables.h"
#include "ListText.h"
#include "PlatformError.h"
#include "Utf16.h"

#include <QString>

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

} // namespace wordlists
