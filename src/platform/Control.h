#pragma once

#include "Graphics.h"

#include <QObject>
#include <QWidget>

#include <functional>

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject *Sender)>;

// What every visible control offers, on top of the Qt widget it is: place and size relative to the
// parent, visibility, enabled state and font. Geometry is in logical pixels at 96 dpi.
template <class QtWidget>
class TControl : public QtWidget
{
public:
    explicit TControl(QWidget *parent) : QtWidget(parent) { QtWidget::setFont(parent->font()); }

    int Left() const { return QtWidget::x(); }
    int Top() const { return QtWidget::y(); }
    int Width() const { return QtWidget::width(); }
    int Height() const { return QtWidget::height(); }
    void SetBounds(int left, int top, int width, int height) { QtWidget::setGeometry(left, top, width, height); }

    bool Visible() const { return !QtWidget::isHidden(); }
    void SetVisible(bool visible) { QtWidget::setVisible(visible); }
    bool Enabled() const { return QtWidget::isEnabled(); }
    void SetEnabled(bool enabled) { QtWidget::setEnabled(enabled); }

    void SetFont(const QFont &font) { QtWidget::setFont(font); }
};
