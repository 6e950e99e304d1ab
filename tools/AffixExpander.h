// Expands a Hunspell dictionary (.dic and .aff) into the word forms its affix rules can build.
// The forms are candidates: libhunspell itself confirms each one before it counts.
#pragma once

#include <QString>

#include <string>
#include <unordered_map>

namespace dictionary {

// Where a candidate form comes from; a form built from several entries carries several bits.
enum FormOrigin : unsigned char {
    kFromOrdinaryEntry = 1,
    // An entry whose case Hunspell keeps fixed (KEEPCASE): in this dictionary, symbols and
    // units ("st", "g"), and the forms their unit prefixes build ("kg", "cm").
    kFromFixedCaseEntry = 2,
};

struct ExpandedDictionary {
    // Each candidate spelling (UTF-8, as Hunspell spells it) with its FormOrigin bits.
    std::unordered_map<std::string, unsigned char> forms;
    qsizetype entryCount = 0;
    // Affix rules that add something other than letters (the elisions "l'", "qu'"...): every
    // form they build has an apostrophe or the like, so they are not expanded.
    qsizetype skippedRules = 0;
};

// Reads `dicPath` and `affPath` and expands every entry with its prefixes and suffixes (with
// their cross products and continuation classes). Returns false with `error` set when a file
// cannot be read or its encoding or flag type is not supported.
bool expandHunspellDictionary(const QString& dicPath, const QString& affPath,
                              ExpandedDictionary* out, QString* error);

} // namespace dictionary
