// Setting a rich edit's text, on any text: its content holds no CR and no NUL, its text
// reads back with CR LF and the announced length, its lines join back to its content,
// setting its own text again changes nothing, and its search agrees with a plain scan.
#include "FuzzSupport.h"

#include "Controls.h"
#include "RichEditText.h"

namespace {
// The first index in [start, end) where `needle` lies wholly inside, by brute force.
qsizetype plainFind(const QString& content, const QString& needle, qsizetype start, qsizetype end) {
    for (qsizetype i = start; i + needle.size() <= end; ++i)
        if (QStringView(content).sliced(i, needle.size()) == needle)
            return i;
    return -1;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const QByteArrayView bytes = fuzzsupport::bytesOf(data, size);
    // Four bytes choose a search: needle length, start and span; the rest is the text.
    if (bytes.size() < 4)
        return 0;
    const QString text = fuzzsupport::textOf(bytes.sliced(4));
    const auto rich = platform::RichEditText::fromText(text);
    const QString& content = rich.content();

    FUZZ_CHECK(!content.contains(QLatin1Char('\r')));
    FUZZ_CHECK(!content.contains(QChar(u'\0')));
    FUZZ_CHECK(content.size() <= text.size());
    const QString readBack = rich.text();
    FUZZ_CHECK(rich.textLength() == readBack.size());
    FUZZ_CHECK(QString(readBack).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) == content);
    FUZZ_CHECK(platform::RichEditText::fromText(readBack) == rich);

    const QStringList lines = rich.lines();
    FUZZ_CHECK(rich.lineCount() == lines.size());
    FUZZ_CHECK(content.isEmpty() == lines.isEmpty());
    QString joined = lines.join(QLatin1Char('\n'));
    if (content.endsWith(QLatin1Char('\n')))
        joined += QLatin1Char('\n');
    FUZZ_CHECK(joined == content);
    for (qsizetype i = 0; i < lines.size(); ++i)
        FUZZ_CHECK(rich.line(i) == lines[i]);

    const auto needleLength = static_cast<qsizetype>(static_cast<unsigned char>(bytes[0]) % 8);
    const auto start = static_cast<qsizetype>(static_cast<unsigned char>(bytes[1])) - 8;
    const auto span = static_cast<qsizetype>(static_cast<unsigned char>(bytes[2])) - 8;
    const qsizetype from = qBound<qsizetype>(0, start, content.size());
    const QString needle =
        content.mid(from + static_cast<unsigned char>(bytes[3]) % 4, needleLength);
    qsizetype expected = -1;
    if (!needle.isEmpty() && start >= 0 && start <= content.size() && span > 0)
        expected = plainFind(content, needle, start, std::min(content.size(), start + span));
    FUZZ_CHECK(rich.find(needle, start, span) == expected);

    // The control: setting the text it already shows announces nothing.
    lookups::RichEdit edit;
    edit.setText(text);
    FUZZ_CHECK(edit.lines() == rich);
    int changes = 0;
    QObject::connect(&edit, &lookups::RichEdit::linesChanged, [&changes] { ++changes; });
    edit.setText(edit.text());
    FUZZ_CHECK(changes == 0);
    return 0;
}
