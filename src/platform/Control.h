#pragma once

#include "Graphics.h"
#include "Zoom.h"

#include <QObject>
#include <QWidget>

#include <functional>

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject *Sender)>;

// What every visible control offers, on top of the Qt widget it is: place and size relative to the
// parent, visibility, enabled state and font. Geometry is in logical pixels at 96 dpi.
// Bounds and font are the stored ones: the control shows them at its form's zoom, so Left() and
// Width() read the same at any zoom.
template <class QtWidget>
class TControl : public QtWidget, public Zoomable
{
public:
    explicit TControl(QWidget *parent) : QtWidget(parent), bounds_(QtWidget::geometry())
    {
        if (const auto *host = dynamic_cast<const Zoomable *>(parent)) {
            font_ = host->StoredFont();
            zoom_ = host->ZoomPercent();
        } else {
            font_ = parent->font();
        }
        QtWidget::setFont(Zoom::Scale(font_, zoom_));
    }

    int Left() const { return bounds_.x(); }
    int Top() const { return bounds_.y(); }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    void SetBounds(int left, int top, int width, int height)
    {
        bounds_ = QRect(left, top, width, height);
        QtWidget::setGeometry(Shown());
    }

    bool Visible() const { return !QtWidget::isHidden(); }
    void SetVisible(bool visible) { QtWidget::setVisible(visible); }
    bool Enabled() const { return QtWidget::isEnabled(); }
    void SetEnabled(bool enabled) { QtWidget::setEnabled(enabled); }

    void SetFont(const QFont &font)
    {
        font_ = font;
        QtWidget::setFont(Zoom::Scale(font_, zoom_));
    }

    void ApplyZoom(int percent) override
    {
        zoom_ = percent;
        QtWidget::setGeometry(Shown());
        QtWidget::setFont(Zoom::Scale(font_, zoom_));
    }
    int ZoomPercent() const override { return zoom_; }
    QFont StoredFont() const override { return font_; }

protected:
    // For a control that sizes itself: its stored size, from the size it takes at this zoom.
    void StoreShownSize(const QSize &shown)
    {
        bounds_.setSize(zoom_ == Zoom::Stored ? shown
                                              : QSize(int(shown.width() * 100.0 / zoom_ + 0.5),
                                                      int(shown.height() * 100.0 / zoom_ + 0.5)));
    }

private:
    // The bounds at the zoom, placed from the parent's origin.
    QRect Shown() const
    {
        const auto *host = dynamic_cast<const Zoomable *>(QtWidget::parentWidget());
        return Zoom::Scale(bounds_, zoom_).translated(host ? host->ChildOrigin() : QPoint());
    }

    QRect bounds_;
    QFont font_;
    int zoom_ = Zoom::Stored;
};
