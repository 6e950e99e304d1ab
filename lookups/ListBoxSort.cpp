// The order of a list in sorted mode, and the list box that keeps it.
#include "Controls.h"
#include "LineSplitter.h"
#include "ListOrder.h"

#include <QCollator>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace lookups {

bool ordersPlainLettersAlphabetically(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::C:
    case QLocale::English:
    case QLocale::French:
        return true;
    default:
        return false;
    }
}

int comparePlainLetters(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    // Neighbours in a sorted list share long beginnings: skip them four characters at a time.
    for (; i + 4 <= common; i += 4) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a.data() + i, sizeof x);
        std::memcpy(&y, b.data() + i, sizeof y);
        if (x != y)
            break;
    }
    for (; i < common; ++i) {
        // Setting bit 5 lower-cases a plain letter.
        const char16_t x = a[i].unicode() | 0x20;
        const char16_t y = b[i].unicode() | 0x20;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

namespace {

bool isPlainLetters(QStringView word) {
    // No early exit, so that the compiler can vectorize it.
    const char16_t* p = word.utf16();
    unsigned other = 0;
    for (qsizetype i = 0; i < word.size(); ++i)
        other |= static_cast<char16_t>((p[i] | 0x20) - u'a') > 25;
    return other == 0;
}

template <typename Items> bool sortWith(Items& items, auto before) {
    // A stable sort leaves a list with no line before its predecessor as it is, so that
    // check, one comparison a line, spares the sort's n log n comparisons.
    if (std::is_sorted(items.begin(), items.end(), before))
        return false;
    std::stable_sort(items.begin(), items.end(), before);
    return true;
}

template <typename Items> bool sortItems(Items& items) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    // Letter lists hold words of plain letters: where the locale orders those as the
    // alphabet does, a direct comparison gives the collator's answer at a fraction of
    // its cost.
    if (ordersPlainLettersAlphabetically(collator.locale()) &&
        std::all_of(items.begin(), items.end(),
                    [](const auto& item) { return isPlainLetters(item); })) {
        return sortWith(items,
                        [](QStringView a, QStringView b) { return comparePlainLetters(a, b) < 0; });
    }
    return sortWith(items,
                    [&](QStringView a, QStringView b) { return collator.compare(a, b) < 0; });
}

} // namespace

bool sortLikeAListBox(std::vector<QStringView>& lines) {
    return sortItems(lines);
}

bool sortLikeAListBox(QStringList& items) {
    return sortItems(items);
}

bool plainLinesInListBoxOrder(QStringView text) {
    if (!ordersPlainLettersAlphabetically(QCollator().locale()))
        return false;
    QStringView previous;
    return platform::forEachLine(text.utf16(), text.size(), [&](qsizetype begin, qsizetype end) {
        const QStringView line = text.sliced(begin, end - begin);
        if (!isPlainLetters(line) || (begin > 0 && comparePlainLetters(line, previous) < 0))
            return false;
        previous = line;
        return true;
    });
}

void ListBox::sortItems() {
    sortLikeAListBox(m_items);
}

} // namespace lookups
