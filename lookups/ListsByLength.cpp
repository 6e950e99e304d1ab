// Every word of one length: both commands run the word check and show the list it loaded.
#include "WindowState.h"

#include "StrToInt.h"

#include <algorithm>

namespace lookups {

void WindowState::BitBtn1Click() {
    BitBtn2Click();
    const std::int32_t length = platform::StrToInt(Edit4.text());
    // A word of spaces is in no list, so the check shows the whole list of its length.
    const QString spaces(wordlists::kLastLength, QLatin1Char(' '));
    Edit300.setText(spaces.left(std::clamp<std::int32_t>(length, 0, wordlists::kLastLength)));
    VerifClick();
    Edit300.clear();
}

void WindowState::VoirClick() {
    VerifClick();
    RichEdit11.setLines(RichEdit22.lines());
    Edit300.clear();
}

} // namespace lookups
