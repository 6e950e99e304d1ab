// Alphabetical sort of the result view, done by the sort buffer's sorted mode.
#include "WindowState.h"

namespace lookups {

void WindowState::BitBtn4Click() {
    ListBox1.clear();
    ListBox1.setItemsText(RichEdit11.text());
    ListBox1.setSorted(true);
    RichEdit11.clear();
    RichEdit11.setLines(platform::RichEditText::fromLines(ListBox1.items()));
    ListBox1.setSorted(false);
    ListBox1.clear();
    BitBtn4.setEnabled(false);
}

} // namespace lookups
