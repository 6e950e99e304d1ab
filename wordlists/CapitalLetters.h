// Whether the length lists in memory hold nothing but the capital letters A to Z, one word
// a line: then an accented word can never be found in them, and typed accents may be folded.
#pragma once

namespace wordlists {

class LengthStreams;

// True when every line of every list, up to the NUL that ends it if any, is made of the
// letters A to Z only (line ends aside); empty lists count as such.
bool onlyCapitalLetters(const LengthStreams& streams);

} // namespace wordlists
