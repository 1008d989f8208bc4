/*
 * Scales a stored layout to a zoom percentage and finds the neighbouring zoom steps. The step
 * searches rely on Steps being sorted in ascending order. Rectangles, sizes and pixel-sized fonts
 * all go through the integer length overload, so they share one rounding rule.
 */
#include "Zoom.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace Zoom {

bool IsStep(int percent)
{
    return std::find(Steps.begin(), Steps.end(), percent) != Steps.end();
}

int Larger(int percent)
{
    // The first step strictly above percent: 125 gives 150, and 130, which is no step, gives 150
    // too.
    const auto next = std::upper_bound(Steps.begin(), Steps.end(), percent);
    return next == Steps.end() ? percent : *next;
}

int Smaller(int percent)
{
    const auto next = std::lower_bound(Steps.begin(), Steps.end(), percent);
    return next == Steps.begin() ? percent : *(next - 1);
}

QStringList StepNames()
{
    QStringList steps;
    for (int step : Steps)
        steps << QString::number(step);
    return steps;
}

QString StepsText()
{
    QStringList steps = StepNames();
    const QString last = steps.takeLast();
    return steps.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

int Scale(int length, int percent)
{
    // In integers, so the halves round the same way everywhere; floor division for negatives.
    const std::int64_t twice = 2 * std::int64_t(length) * percent + 100;
    // Integer division truncates toward zero, so negatives are floored by hand: length -1 at 150
    // gives twice = -200 and the result -1, while length 1 gives 400 and 2.
    const std::int64_t result = twice >= 0 ? twice / 200 : -((-twice + 199) / 200);
    return int(result);
}

QRect Scale(const QRect &bounds, int percent)
{
    const int left = Scale(bounds.x(), percent);
    const int top = Scale(bounds.y(), percent);
    return QRect(left, top, Scale(bounds.x() + bounds.width(), percent) - left,
                 Scale(bounds.y() + bounds.height(), percent) - top);
}

QSize Scale(const QSize &size, int percent)
{
    return QSize(Scale(size.width(), percent), Scale(size.height(), percent));
}

QFont Scale(const QFont &font, int percent)
{
    if (percent == Stored)
        return font;
    QFont scaled = font;
    // Qt reports a pixel size of -1 for a font given in points.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, Scale(font.pixelSize(), percent)));
    else if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * percent / 100.0);
    return scaled;
}

} // namespace Zoom
