#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The number field's reading of its text, without Qt: optional leading blanks, then either an
// optional sign and decimal digits, or one of the prefixes "$", "x", "X", "0x", "0X" and
// hexadecimal digits; the value must fit a signed 32-bit integer. Nothing when the text is no such
// number. In UTF-32 or UTF-16: a character outside ASCII is refused either way, so both read alike;
// the window's number field reads its text as UTF-16, without copying it.
std::optional<std::int32_t> ReadInteger(std::u32string_view text);
std::optional<std::int32_t> ReadInteger(std::u16string_view text);
