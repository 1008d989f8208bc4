#pragma once

#include <QRectF>

class QFont;
class QPainter;
class QRect;

// The teaching view's marks in the listing's margin, which do not rely on colour: a round dot for
// a breakpoint and an arrow at the current line, side by side, and right of them the line's number,
// as the narrator and the questions name it. bar: the line's rectangle on the panel; zoom: the
// window's, in percent.
namespace TeachingMarks {

// Where each mark of a line goes on the panel.
struct Places {
    QRectF dot;
    QRectF arrow;
    QRectF number; // the number is right-aligned at its top, on the line's baseline
};
Places PlacesBeside(const QRect &bar, int zoom);

// font: the one the line's text is drawn in.
void Paint(QPainter &canvas, const QRect &bar, int zoom, const QFont &font, int line, bool breakpoint, bool current);

} // namespace TeachingMarks
