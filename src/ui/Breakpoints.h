#pragma once

#include "TraceSink.h"

#include <cstdint>

class QPainter;
class QRect;

// The listing lines that hold a run: when a step shows one of them red, the run stays paused
// after that step. They last until toggled off or the program ends.
class Breakpoints
{
public:
    bool Has(Listing::Line line) const { return (lines_ & Bit(line)) != 0; }
    void Toggle(Listing::Line line) { lines_ ^= Bit(line); }
    // Whether a line of the set given (bit k: line k) has a breakpoint.
    bool AnyIn(std::uint32_t lines) const { return (lines_ & lines) != 0; }

    // A dot in the margin left of the line's bar (bar: the line's rectangle in the same
    // coordinates), as development environments mark a breakpoint; the bar itself stays as it is.
    static void PaintMarker(QPainter &canvas, const QRect &bar);

private:
    static std::uint32_t Bit(Listing::Line line) { return 1u << line; }

    std::uint32_t lines_ = 0;
};
