#pragma once

#include <QtGlobal>

#include <optional>

// The keys of the main block's number row, as X11 and Wayland number them: 10 for the key marked 1
// up to 19 for the key marked 0. On the Slovak and Czech layouts they give letters without Shift
// (+ľščťžýáíé), so where the digit is meant, the key counts as well as its symbol.
namespace NumberRow {

constexpr quint32 kFirstKeyCode = 10;
constexpr quint32 kZeroKeyCode = 19;

// The digit marked on the key with this code; nothing for a key off the number row.
constexpr std::optional<int> Digit(quint32 nativeScanCode)
{
    if (nativeScanCode < kFirstKeyCode || nativeScanCode > kZeroKeyCode)
        return std::nullopt;
    return int((nativeScanCode - kFirstKeyCode + 1) % 10);
}

} // namespace NumberRow
