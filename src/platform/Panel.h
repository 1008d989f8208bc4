#pragma once

#include "Control.h"

#include <QFrame>

#include <functional>

class QPainter;

using TMouseEvent = std::function<void(TObject *Sender, int X, int Y)>;
using TPaintEvent = std::function<void(TObject *Sender, QPainter &Canvas)>;

// A raised box that holds other controls.
class TPanel : public TControl<QFrame>
{
public:
    explicit TPanel(QWidget *parent);

    // A press of the left mouse button on the panel, or on a control of it that takes no clicks
    // of its own, at X, Y in the panel's pixels.
    TMouseEvent OnMouseDown;
    // Paints on the panel after its frame, under the controls it holds.
    TPaintEvent OnPaint;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
