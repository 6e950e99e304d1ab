// Letter-list decoding on any bytes: the encoding error comes exactly when one byte is left
// after the mark, items never hold a line end or a NUL, they join back to the text the
// bytes hold up to the first NUL, and a leading FF FE changes nothing but itself. The list
// a listing reads gives the same items, and of each length exactly those of that length.
#include "FuzzSupport.h"

#include "LetterLists.h"
#include "ListText.h"
#include "PlatformError.h"

#include <QSet>

#include <optional>

namespace {
std::optional<QStringList> decode(QByteArrayView bytes) {
    try {
        return wordlists::decodeLetterList(bytes);
    } catch (const platform::EncodingError&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const QByteArrayView bytes = fuzzsupport::bytesOf(data, size);
    const bool marked = bytes.startsWith("\xFF\xFE");
    const QByteArrayView body = marked ? bytes.sliced(2) : bytes;
    const std::optional<QStringList> items = decode(bytes);
    FUZZ_CHECK(items.has_value() == (body.size() != 1));
    bool listRefused = false;
    try {
        wordlists::LetterList list{bytes.toByteArray()};
        FUZZ_CHECK(items.has_value());
        FUZZ_CHECK(list.isEmpty() == items->isEmpty());
        FUZZ_CHECK(list.items() == *items);
        QSet<qsizetype> lengths{0, 1, 2};
        for (const QString& item : *items)
            lengths.insert(item.size());
        for (const qsizetype length : lengths) {
            QStringList ofLength;
            for (const QString& item : *items)
                if (item.size() == length)
                    ofLength.append(item);
            FUZZ_CHECK(list.itemsOfLength(length) == ofLength);
        }
    } catch (const platform::EncodingError&) {
        listRefused = true;
    }
    FUZZ_CHECK(listRefused == !items.has_value());
    if (!items)
        return 0;
    for (const QString& item : *items) {
        FUZZ_CHECK(!item.contains(QLatin1Char('\r')));
        FUZZ_CHECK(!item.contains(QLatin1Char('\n')));
        FUZZ_CHECK(!item.contains(QChar(u'\0')));
    }
    FUZZ_CHECK(platform::listText(*items) ==
               fuzzsupport::referenceListText(fuzzsupport::utf16Units(body)));

    if (!marked) {
        const QByteArray withMark = QByteArray("\xFF\xFE") + bytes.toByteArray();
        FUZZ_CHECK(decode(withMark) == items);
    }
    return 0;
}
