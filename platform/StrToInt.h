// Text to a 32-bit signed integer, with the platform's conversion rules and error.
#pragma once

#include <QStringView>

#include <cstdint>

namespace platform {

// Leading spaces are skipped, then an optional "+" or "-", then either "$", "x" or "0x"
// (any case) and hexadecimal digits, or decimal digits; the digits must fill the rest of
// the text. Raises ConversionError for anything else, the empty text included, and for a
// value outside the 32-bit signed range.
std::int32_t StrToInt(QStringView text);

} // namespace platform
