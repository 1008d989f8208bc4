#pragma once

class QPainter;
class QRect;

// The teaching view's marks in the listing's margin, which do not rely on colour: a round dot for
// a breakpoint and an arrow at the current line, side by side. bar: the line's rectangle on the
// panel; zoom: the window's, in percent.
namespace TeachingMarks {

void Paint(QPainter &canvas, const QRect &bar, int zoom, bool breakpoint, bool current);

} // namespace TeachingMarks
