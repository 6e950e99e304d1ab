// The order of a list in sorted mode: ascending, case-insensitive, by the user's locale;
// equal items all kept, in the order they came.
#include "Controls.h"

#include <QCollator>

#include <algorithm>

namespace lookups {

void ListBox::sortItems() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    std::stable_sort(m_items.begin(), m_items.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
}

} // namespace lookups
