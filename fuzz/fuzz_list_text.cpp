// Splitting a list's text into items and joining them again, on any text: items never hold
// a line end or a NUL, joining then splitting gives the same items, and the joined text is
// the text up to its first NUL with every line end made CR LF.
#include "FuzzSupport.h"

#include "Controls.h"
#include "ListText.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const QString text = fuzzsupport::textOf(fuzzsupport::bytesOf(data, size));
    const QStringList items = platform::splitListText(text);
    for (const QString& item : items) {
        FUZZ_CHECK(!item.contains(QLatin1Char('\r')));
        FUZZ_CHECK(!item.contains(QLatin1Char('\n')));
        FUZZ_CHECK(!item.contains(QChar(u'\0')));
    }
    const QString joined = platform::listText(items);
    FUZZ_CHECK(joined == fuzzsupport::referenceListText(text));
    FUZZ_CHECK(platform::splitListText(joined) == items);

    // The list control: setting its text gives those items, and its text reads back joined.
    lookups::ListBox list;
    list.setItemsText(text);
    FUZZ_CHECK(list.items() == items);
    FUZZ_CHECK(list.itemsText() == joined);
    return 0;
}
