#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The number field's reading of its text, without Qt: optional leading blanks, then either an
// optional sign and decimal digits, or one of the prefixes "$", "x", "X", "0x", "0X" and
// hexadecimal digits; the value must fit a signed 32-bit integer. The text is in UTF-32, so a
// character outside ASCII is one unit and refused as one. Nothing when the text is no such number.
std::optional<std::int32_t> ReadInteger(std::u32string_view text);
