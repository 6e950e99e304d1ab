// The order of a list box in sorted mode: ascending, case-insensitive, by the user's
// locale; equal lines all kept, in the order they came.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace lookups {

// Lines already in order, as a letter listing usually is, cost one comparison each. True
// when the order changed.
bool sortLikeAListBox(std::vector<QStringView>& lines);
bool sortLikeAListBox(QStringList& items);

// Whether the lines of `text` (each ending with "\n") are words of plain letters already in
// that order, checked in one pass without splitting them out: a listing comes in file order.
// False also when the answer needs the locale's collation; the full sort then decides.
bool plainLinesInListBoxOrder(QStringView text);

// Whether the collation of `locale` orders words of the plain letters A to Z (either
// case) as the alphabet does, case aside, a shorter word before its longer ones: true for
// the languages whose collation adds no letter of its own (French, English, the C
// locale), unlike, say, Czech "CH" or Danish "AA".
bool ordersPlainLettersAlphabetically(const QLocale& locale);

// The alphabet's order for words of plain letters only: < 0, 0 or > 0.
int comparePlainLetters(QStringView a, QStringView b);

} // namespace lookups
