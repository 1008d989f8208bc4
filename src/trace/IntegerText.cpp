/*
 * Parses a whole text as a 32-bit integer, with one template behind both public overloads. Read
 * passes over leading spaces, takes a sign or a hexadecimal prefix, then has DigitValue judge each
 * remaining character; the first bad one ends the reading with nothing.
 */
#include "IntegerText.h"

#include <limits>

namespace {

int DigitValue(char32_t c, int base)
{
    if (c >= U'0' && c <= U'9')
        return int(c - U'0');
    if (base == 16 && c >= U'a' && c <= U'f')
        return int(c - U'a') + 10;
    if (base == 16 && c >= U'A' && c <= U'F')
        return int(c - U'A') + 10;
    return -1;
}

template <typename Char>
std::optional<std::int32_t> Read(std::basic_string_view<Char> text)
{
    std::size_t pos = 0;
    const std::size_t length = text.size();
    while (pos < length && text[pos] == U' ')
        ++pos;

    bool negative = false;
    int base = 10;
    // A sign and a prefix exclude each other: in "-$5" the '$' is then met as a digit and refused.
    if (pos < length && (text[pos] == U'+' || text[pos] == U'-')) {
        negative = text[pos] == U'-';
        ++pos;
    } else if (pos < length && (text[pos] == U'$' || text[pos] == U'x' || text[pos] == U'X')) {
        base = 16;
        ++pos;
    } else if (pos + 1 < length && text[pos] == U'0' && (text[pos + 1] == U'x' || text[pos + 1] == U'X')) {
        base = 16;
        pos += 2;
    }
    // Catches an empty or blank text and a lone sign or prefix, such as "0x".
    if (pos == length)
        return std::nullopt;

    // The magnitude may reach 2^31 only for a negative decimal number.
    const std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; pos < length; ++pos) {
        const int digit = DigitValue(text[pos], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Testing after each digit keeps the magnitude far below the 64-bit limit, however long
        // the text is.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<std::int32_t> ReadInteger(std::u32string_view text)
{
    return Read(text);
}

std::optional<std::int32_t> ReadInteger(std::u16string_view text)
{
    return Read(text);
}
