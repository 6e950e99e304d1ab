// Every word that begins with the chosen letter and has the chosen number of letters.
#include "WindowState.h"

#include "LetterLists.h"
#include "StrToInt.h"

#include <optional>

namespace lookups {

void WindowState::BitBtn3Click() {
    BitBtn2Click();
    ListBox100.clear();
    ListBox100.setSorted(false);
    RichEdit11.clear();

    std::optional<wordlists::LetterList> list;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (CB.text() == QLatin1Char(letter)) {
            list.emplace(wordlists::LetterList::read(letter));
            break;
        }
    }

    if (list && !list->isEmpty()) {
        // EdN cannot change during the command, so one conversion serves every item; it
        // happens only when there is an item to test, and a bad number leaves the list
        // unfiltered. The filter runs over the list as read, so the words of other
        // lengths, most of the list, never become strings.
        std::int32_t length = 0;
        try {
            length = platform::StrToInt(EdN.text());
        } catch (...) {
            ListBox100.setItems(list->items());
            throw;
        }
        ListBox100.setItems(list->itemsOfLength(length));
    }

    RichEdit11.setLines(platform::RichEditText::fromLines(ListBox100.items()));
    Edit300.clear();
    BitBtn4.setEnabled(true);
}

} // namespace lookups
