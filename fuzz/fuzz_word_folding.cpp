// The dictionary builder's folding on any bytes: a folded line is empty or at least two
// letters A to Z, folding it again changes nothing, the same letters decomposed (base
// letter plus accent) fold alike, and a whole list folds to distinct words.
#include "FuzzSupport.h"

#include "WordFolding.h"

#include <QSet>
#include <QStringDecoder>

namespace {
bool isWord(const QByteArray& folded) {
    if (folded.isEmpty())
        return true;
    if (folded.size() < 2)
        return false;
    for (const char c : folded)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const QByteArrayView bytes = fuzzsupport::bytesOf(data, size);
    const QByteArray folded = dictionary::foldLine(bytes);
    FUZZ_CHECK(isWord(folded));
    if (!folded.isEmpty())
        FUZZ_CHECK(dictionary::foldLine(folded) == folded);

    // A leading mark is kept as a character, as it is in the line.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) {
        const QByteArray decomposed = text.normalized(QString::NormalizationForm_D).toUtf8();
        FUZZ_CHECK(dictionary::foldLine(decomposed) == folded);
    }

    const std::vector<QByteArray> words = dictionary::foldWordList(bytes);
    QSet<QByteArray> seen;
    for (const QByteArray& word : words) {
        FUZZ_CHECK(!word.isEmpty());
        FUZZ_CHECK(isWord(word));
        FUZZ_CHECK(!seen.contains(word));
        seen.insert(word);
    }
    return 0;
}
