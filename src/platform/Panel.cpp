/*
 * Hands Qt's mouse and paint events on a raised, opaque frame to the OnMouseDown and OnPaint
 * handlers, run through Application->Dispatch.
 */
#include "Panel.h"

#include "Application.h"

#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(QWidget *parent) : TControl<QFrame>(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Opaque: a repaint inside the panel leaves the window beneath it alone.
    setAutoFillBackground(true);
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    // With another button or no handler, QFrame's version ignores the event, so Qt offers it to
    // the parent.
    if (event->button() != Qt::LeftButton || !OnMouseDown) {
        QFrame::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    Application->Dispatch([this, at] { OnMouseDown(this, at.x(), at.y()); });
}

void TPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!OnPaint)
        return;
    QPainter canvas(this);
    Application->Dispatch([this, &canvas] { OnPaint(this, canvas); });
}
