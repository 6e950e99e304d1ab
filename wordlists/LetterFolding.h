// Folding text the way the dictionary's words are folded, shared by the dictionary builder
// and by what the player types into a search.
#pragma once

#include <QString>
#include <QStringView>

namespace wordlists {

// Decomposes, drops accents, spells out Œ, Æ and ß (OE, AE, SS) and turns letters to upper
// case: "Cœur élevé" gives "COEUR ELEVE". Anything that is not a letter is kept as it is,
// for the caller to accept or refuse; so is an accent with no letter before it.
QString foldLetters(QStringView text);

} // namespace wordlists
