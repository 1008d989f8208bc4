#pragma once

#include <QProxyStyle>

// The application's style, with the sizes that the style itself decides (scroll bar width, the
// slider's handle and tick marks) scaled by the zoom of the form a widget is on, so that a zoomed
// control is not drawn with a 100 % scroll bar or handle. At 100 % it answers as its base does.
class ZoomStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    // A window of its own (a dialog) that is shown at a zoom: the percent, as an int property.
    static constexpr const char *kZoomProperty = "zoomPercent";
    // The tallest patterned fill drawn in one go: below the height at which the raster engine
    // shares a fill out among threads.
    static constexpr int kGrooveBand = 64;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
