// Alphabetical sort of the result view, in the order of the sort buffer's sorted mode.
#include "ListOrder.h"
#include "WindowState.h"

namespace lookups {

void WindowState::BitBtn4Click() {
    ListBox1.clear();
    // The lines go through the order of ListBox1's sorted mode as views of the result
    // view's text, not as one string each; ListBox1 ends empty and unsorted, as the
    // command leaves it, and the result is the same.
    const platform::RichEditText shown = RichEdit11.lines();
    // Lines in order already, each ending with a line end, are the text as it stands.
    const bool endsLines =
        shown.isEmpty() || shown.content().endsWith(QChar(platform::kOneCharacterLineEnd));
    platform::RichEditText sorted = shown;
    // A listing in file order is checked in one pass, with no line split out.
    if (!endsLines || !plainLinesInListBoxOrder(shown.content())) {
        std::vector<QStringView> lines = shown.lineViews();
        const bool reordered = sortLikeAListBox(lines);
        if (reordered || !endsLines)
            sorted = platform::RichEditText::fromLines(lines);
    }

    RichEdit11.clear();
    RichEdit11.setLines(sorted);
    ListBox1.setSorted(false);
    ListBox1.clear();
    BitBtn4.setEnabled(false);
}

} // namespace lookups
