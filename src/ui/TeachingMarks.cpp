/*
 * Draws the margin beside one listing line: its number, a breakpoint dot and an arrow at the
 * current line. PlacesBeside works out the rectangles from the line's bar and the zoom, and Paint
 * draws into them.
 */
#include "TeachingMarks.h"

#include "TeachingLayout.h"
#include "TeachingPalette.h"
#include "Zoom.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <QString>

namespace TeachingMarks {

Places PlacesBeside(const QRect &bar, int zoom)
{
    using namespace TeachingLayout;
    // Dividing by 2.0 keeps the half pixel of an odd height: a bar at 16 with height 21 has its
    // middle at 26.5.
    const qreal middle = bar.top() + bar.height() / 2.0;
    const qreal dot = Zoom::Scale(kDotSize, zoom);
    const qreal arrowHeight = Zoom::Scale(kArrowHeight, zoom);
    return {
        QRectF(Zoom::Scale(kDotLeft, zoom), middle - dot / 2, dot, dot),
        QRectF(Zoom::Scale(kArrowLeft, zoom), middle - arrowHeight / 2, Zoom::Scale(kArrowWidth, zoom), arrowHeight),
        QRectF(Zoom::Scale(kNumberLeft, zoom), bar.top(), Zoom::Scale(kNumberWidth, zoom), bar.height())};
}

void Paint(QPainter &canvas, const QRect &bar, int zoom, const QFont &font, int line, bool breakpoint, bool current)
{
    const Places places = PlacesBeside(bar, zoom);
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setFont(font);
    canvas.setPen(TeachingPalette::ToQColor(TeachingPalette::kLineNumber));
    canvas.drawText(places.number, Qt::AlignRight | Qt::AlignTop, QString::number(line));
    // Set after the number, which needs the pen; the dot and the arrow are filled shapes without
    // an outline.
    canvas.setPen(Qt::NoPen);
    if (breakpoint) {
        canvas.setBrush(TeachingPalette::ToQColor(TeachingPalette::kBreakpoint));
        canvas.drawEllipse(places.dot);
    }
    if (current) {
        const QRectF &arrow = places.arrow;
        canvas.setBrush(TeachingPalette::ToQColor(TeachingPalette::kArrow));
        // The two left corners and the middle of the right edge make a triangle pointing right.
        canvas.drawPolygon(
            QPolygonF({arrow.topLeft(), QPointF(arrow.right(), arrow.center().y()), arrow.bottomLeft()}));
    }
    canvas.restore();
}

} // namespace TeachingMarks
