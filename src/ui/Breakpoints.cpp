#include "Breakpoints.h"

#include <QPainter>
#include <QRect>

#include <algorithm>

void Breakpoints::PaintMarker(QPainter &canvas, const QRect &bar)
{
    // The margin is the space left of the bar; the dot keeps a pixel from either edge of it.
    const int diameter = std::min(bar.left() - 2, bar.height());
    if (diameter <= 0)
        return;
    const QRectF dot(bar.left() / 2.0 - diameter / 2.0, bar.center().y() + 0.5 - diameter / 2.0, diameter, diameter);
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(QColor(128, 0, 0));
    canvas.drawEllipse(dot);
    canvas.restore();
}
