#include "ZoomStyle.h"

#include "Zoom.h"

#include <QStyleOptionSlider>
#include <QWidget>

#include <algorithm>

namespace {

// The zoom of the nearest widget, this one or a parent, that keeps a stored layout.
int ZoomOf(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto *zoomable = dynamic_cast<const Zoomable *>(widget))
            return zoomable->ZoomPercent();
        // Only a window of its own carries the property, and looking a property up by name is
        // slow enough to show at full speed, where scroll bars ask for their sizes at every step.
        if (!widget->isWindow())
            continue;
        if (const QVariant percent = widget->property(ZoomStyle::kZoomProperty); percent.isValid())
            return percent.toInt();
    }
    return Zoom::Stored;
}

} // namespace

void ZoomStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (!bar || (element != CE_ScrollBarAddPage && element != CE_ScrollBarSubPage)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The groove's dotted pattern, in bands of a few lines: the raster engine hands a tall
    // patterned fill to worker threads, and waiting for them costs more than the fill itself,
    // once for every row the grid gains during a run. The pattern stays aligned to the painter,
    // so the bands join without a seam.
    QStyleOptionSlider band = *bar;
    const QRect whole = bar->rect;
    for (int top = whole.top(); top <= whole.bottom(); top += kGrooveBand) {
        band.rect = QRect(whole.left(), top, whole.width(), std::min(kGrooveBand, whole.bottom() - top + 1));
        QProxyStyle::drawControl(element, &band, painter, widget);
    }
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    // The slider's handle thickness and tick offset are worked out from its height already.
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_SliderThickness:
    case PM_SliderLength:
    case PM_MessageBoxIconSize:
        return Zoom::Scale(size, ZoomOf(widget));
    default:
        return size;
    }
}
