#pragma once

class QPainter;
class QRect;

// The classic view's mark of a breakpoint (the run's state keeps which lines have one).
namespace Breakpoints {

// A dot in the margin left of the line's bar (bar: the line's rectangle in the same
// coordinates), as development environments mark a breakpoint; the bar itself stays as it is.
void PaintMarker(QPainter &canvas, const QRect &bar);

} // namespace Breakpoints
