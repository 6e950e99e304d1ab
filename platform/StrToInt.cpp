// The integer conversion behind the length fields.
#include "StrToInt.h"

#include "PlatformError.h"

#include <QString>

#include <limits>

namespace platform {

namespace {
int digitValue(char16_t c, int base) {
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

bool isHexMark(char16_t c) {
    return c == u'$' || c == u'x' || c == u'X';
}
} // namespace

std::int32_t StrToInt(QStringView text) {
    const auto fail = [&]() { return ConversionError(text.toString()); };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && isHexMark(text[i].unicode())) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && isHexMark(text[i + 1].unicode()) &&
               text[i + 1] != u'$') {
        base = 16;
        i += 2;
    }
    if (i == n)
        throw fail();

    // One past the largest magnitude: -2147483648 is allowed, +2147483648 is not.
    const std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const int digit = digitValue(text[i].unicode(), base);
        if (digit < 0)
            throw fail();
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            throw fail();
    }
    if (!negative && magnitude == limit)
        throw fail();
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace platform
