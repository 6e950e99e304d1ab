// What every fuzz target shares: a property check that stops the run with a message, and
// ways to read the fuzzer's bytes as text.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdio>
#include <cstdlib>

// A property that must hold: on failure, say which and abort so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace fuzzsupport {

inline QByteArrayView bytesOf(const unsigned char* data, size_t size) {
    return QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The bytes taken two by two as UTF-16 code units (little-endian), an odd last byte dropped.
inline QString utf16Units(QByteArrayView bytes) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(static_cast<unsigned char>(bytes[2 * i]) |
                                 static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return text;
}

// The first byte chooses how the rest becomes text: odd, one character per byte (dense in
// line ends and NULs); even, UTF-16 code units (any character, lone surrogates included).
inline QString textOf(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return {};
    const QByteArrayView rest = bytes.sliced(1);
    if (bytes[0] & 1)
        return QString::fromLatin1(rest);
    return utf16Units(rest);
}

// Independent of the code under test: the text a list made from `text` reads back, with
// plain replaces: up to its first NUL, every line end made CR LF, the last line ended.
inline QString referenceListText(QString text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

} // namespace fuzzsupport
