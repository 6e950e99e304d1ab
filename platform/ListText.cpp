// Joining and splitting list texts.
#include "ListText.h"

namespace platform {

QString listText(const QStringList& items) {
    qsizetype size = 0;
    for (const QString& item : items)
        size += item.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& item : items) {
        text += item;
        text += QLatin1String("\r\n");
    }
    return text;
}

QStringList splitListText(QStringView text) {
    QStringList items;
    qsizetype start = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\0')
            break;
        if (c == u'\r' || c == u'\n') {
            items.append(text.sliced(start, i - start).toString());
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (i > start)
        items.append(text.sliced(start, i - start).toString());
    return items;
}

} // namespace platform
