// Every word that begins with the chosen letter and has the chosen number of letters.
#include "WindowState.h"

#include "LetterLists.h"
#include "StrToInt.h"

namespace lookups {

void WindowState::BitBtn3Click() {
    BitBtn2Click();
    ListBox100.clear();
    ListBox100.setSorted(false);
    RichEdit11.clear();

    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (CB.text() == QLatin1Char(letter)) {
            ListBox100.setItems(wordlists::readLetterList(letter));
            break;
        }
    }

    if (ListBox100.count() > 0) {
        // EdN cannot change during the command, so one conversion serves every item; it
        // happens only when there is an item to test, and a bad number leaves the list
        // unfiltered.
        const std::int32_t length = platform::StrToInt(EdN.text());
        QStringList kept;
        for (const QString& word : ListBox100.items())
            if (word.size() == length)
                kept.append(word);
        ListBox100.setItems(std::move(kept));
    }

    RichEdit11.setLines(platform::RichEditText::fromLines(ListBox100.items()));
    Edit300.clear();
    BitBtn4.setEnabled(true);
}

} // namespace lookups
