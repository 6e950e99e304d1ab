// Joining and splitting list texts.
#include "ListText.h"

#include "LineSplitter.h"

namespace platform {

QString listText(const QStringList& items) {
    qsizetype size = 0;
    for (const QString& item : items)
        size += item.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& item : items) {
        text += item;
        text += QLatin1String(kListLineEnd);
    }
    return text;
}

QStringList splitListText(QStringView text) {
    QStringList items;
    forEachLine(text.utf16(), text.size(), [&](qsizetype begin, qsizetype end) {
        items.append(text.sliced(begin, end - begin).toString());
    });
    return items;
}

} // namespace platform
