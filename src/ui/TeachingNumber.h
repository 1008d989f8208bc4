#pragma once

#include <QString>

#include <cstdint>

// The number field as the teaching view reads it: as StrToInt does, but blanks may also follow
// the number, and the error is told in Slovak with the range a number must lie in.
namespace TeachingNumber {

// Raises EConvertError "„text“ nie je celé číslo. ..." for text that is no 32-bit integer.
std::int32_t Read(const QString &text);

} // namespace TeachingNumber
