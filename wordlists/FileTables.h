// The fixed names of the word-list files: one per word length, one per initial letter.
// Names are relative to the working directory and keep the backslash as written.
#pragma once

#include <QString>

namespace wordlists {

inline constexpr int kFirstLength = 2;
inline constexpr int kLastLength = 22;
inline constexpr int kLengthSlots = kLastLength - kFirstLength + 1; // 21

// Name of the list of words of `slot + 2` letters; slot from 0 to 20.
QString lengthListName(int slot);

// Name of the list of words beginning with `letter`, 'A' to 'Z'.
QString letterListName(char letter);

} // namespace wordlists
