#include "TeachingMarks.h"

#include "TeachingLayout.h"
#include "TeachingPalette.h"
#include "Zoom.h"

#include <QPainter>
#include <QPolygonF>
#include <QRect>

namespace TeachingMarks {

void Paint(QPainter &canvas, const QRect &bar, int zoom, bool breakpoint, bool current)
{
    if (!breakpoint && !current)
        return;
    using namespace TeachingLayout;
    const qreal middle = bar.top() + bar.height() / 2.0;
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(Qt::NoPen);
    if (breakpoint) {
        const qreal size = Zoom::Scale(kDotSize, zoom);
        canvas.setBrush(TeachingPalette::ToQColor(TeachingPalette::kBreakpoint));
        canvas.drawEllipse(QRectF(Zoom::Scale(kDotLeft, zoom), middle - size / 2, size, size));
    }
    if (current) {
        const qreal left = Zoom::Scale(kArrowLeft, zoom);
        const qreal width = Zoom::Scale(kArrowWidth, zoom);
        const qreal half = Zoom::Scale(kArrowHeight, zoom) / 2.0;
        canvas.setBrush(TeachingPalette::ToQColor(TeachingPalette::kArrow));
        canvas.drawPolygon(
            QPolygonF({QPointF(left, middle - half), QPointF(left + width, middle), QPointF(left, middle + half)}));
    }
    canvas.restore();
}

} // namespace TeachingMarks
