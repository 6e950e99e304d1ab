// StrToInt on any text, against a plain reference written here from the rules alone: a
// pattern for the accepted shapes and a range check on the digits. Every text the
// reference accepts must give its value; every other one the conversion error.
#include "FuzzSupport.h"

#include "PlatformError.h"
#include "StrToInt.h"

#include <cstdint>
#include <optional>
#include <regex>
#include <string>

namespace {
std::optional<std::int64_t> reference(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0x7F)
            return std::nullopt; // only ASCII can match the shapes below
    const std::string ascii = text.toStdString();
    static const std::regex shape("^ *([+-]?)(?:([$xX]|0[xX])([0-9A-Fa-f]+)|([0-9]+))$");
    std::smatch parts;
    if (!std::regex_match(ascii, parts, shape))
        return std::nullopt;
    const bool hex = parts[2].matched;
    std::string digits = hex ? parts[3].str() : parts[4].str();
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // 2147483648 has ten decimal digits, 80000000 eight hexadecimal ones: anything longer is out.
    if (digits.size() > (hex ? 8u : 10u))
        return std::nullopt;
    const std::int64_t magnitude = std::stoll(digits, nullptr, hex ? 16 : 10);
    const std::int64_t value = parts[1] == "-" ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return value;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    if (size > 64)
        return 0; // longer texts add nothing but time
    const QString text = fuzzsupport::textOf(fuzzsupport::bytesOf(data, size));
    const std::optional<std::int64_t> expected = reference(text);
    try {
        const std::int32_t value = platform::StrToInt(text);
        FUZZ_CHECK(expected.has_value());
        FUZZ_CHECK(value == *expected);
    } catch (const platform::ConversionError& error) {
        FUZZ_CHECK(!expected.has_value());
        FUZZ_CHECK(error.message() ==
                   QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text));
    }
    return 0;
}
