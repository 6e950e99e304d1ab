// A length list kept as its Windows-1252 bytes behaves as the same list decoded at once:
// same size, lines, text and search results, read before and after it is decoded.
#include "FuzzSupport.h"

#include "Ansi.h"
#include "RichEditText.h"

#include <QStringList>

using platform::RichEditText;

namespace {
void compareLines(const RichEditText& lazy, const RichEditText& eager) {
    FUZZ_CHECK(lazy.lineCount() == eager.lineCount());
    // Backwards, so that lines are found through the index and not in reading order.
    for (qsizetype i = eager.lineCount() - 1; i >= 0; --i)
        FUZZ_CHECK(lazy.line(i) == eager.line(i));
    FUZZ_CHECK(lazy.lines() == eager.lines());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const QByteArrayView input = fuzzsupport::bytesOf(data, size);
    // Four bytes choose a search: where its needle comes from, its length, start and span.
    if (input.size() < 4)
        return 0;
    const QByteArray bytes = input.sliced(4).toByteArray();
    const RichEditText eager = RichEditText::fromText(platform::fromAnsi(bytes));
    const RichEditText lazy = RichEditText::fromAnsi(bytes);

    FUZZ_CHECK(lazy.size() == eager.content().size());
    FUZZ_CHECK(lazy.isEmpty() == eager.isEmpty());
    FUZZ_CHECK(lazy.textLength() == eager.textLength());
    compareLines(lazy, eager);

    const auto at = static_cast<unsigned char>(input[0]);
    const qsizetype needleLength = 1 + static_cast<unsigned char>(input[1]) % 6;
    const qsizetype start = static_cast<unsigned char>(input[2]) % 4 == 0
                                ? 0
                                : static_cast<unsigned char>(input[2]) % 16;
    const qsizetype span = static_cast<qsizetype>(static_cast<unsigned char>(input[3])) * 4 - 8;
    const QString& content = eager.content();
    // Mostly a run of the content, so that it is found; else bytes of the input itself.
    const QString needle =
        at % 3 != 0 && !content.isEmpty()
            ? content.mid(at % content.size(), needleLength)
            : platform::fromAnsi(input.first(std::min(needleLength, input.size())));
    FUZZ_CHECK(RichEditText::fromAnsi(bytes).find(needle, start, span) ==
               eager.find(needle, start, span));
    FUZZ_CHECK(lazy.find(needle, start, span) == eager.find(needle, start, span));

    FUZZ_CHECK(lazy == eager);
    FUZZ_CHECK(lazy.content() == eager.content());
    FUZZ_CHECK(lazy.text() == eager.text());
    compareLines(lazy, eager); // once decoded too
    return 0;
}
