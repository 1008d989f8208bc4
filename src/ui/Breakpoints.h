#pragma once

#include "TraceSink.h"

class QPainter;
class QRect;

// The listing lines that hold a run: when a step shows one of them red, the run stays paused
// after that step. They last until toggled off or the program ends.
class Breakpoints
{
public:
    bool Has(Listing::Line line) const { return lines_.Has(line); }
    void Toggle(Listing::Line line) { lines_.Toggle(line); }
    Listing::LineSet Lines() const { return lines_; }

    // A dot in the margin left of the line's bar (bar: the line's rectangle in the same
    // coordinates), as development environments mark a breakpoint; the bar itself stays as it is.
    static void PaintMarker(QPainter &canvas, const QRect &bar);

private:
    Listing::LineSet lines_;
};
