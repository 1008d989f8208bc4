#include "ZoomStyle.h"

#include "Zoom.h"

#include <QWidget>

namespace {

// The zoom of the nearest widget, this one or a parent, that keeps a stored layout.
int ZoomOf(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto *zoomable = dynamic_cast<const Zoomable *>(widget))
            return zoomable->ZoomPercent();
        if (const QVariant percent = widget->property(ZoomStyle::kZoomProperty); percent.isValid())
            return percent.toInt();
    }
    return Zoom::Stored;
}

} // namespace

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
