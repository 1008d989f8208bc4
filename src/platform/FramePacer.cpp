#include "FramePacer.h"

#include "Clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

FramePacer::FramePacer(QWidget &window) : QObject(&window), window_(window)
{
    window.installEventFilter(this);
}

void FramePacer::SetPaced(bool paced)
{
    paced_ = paced;
    if (!paced_)
        PaintWaiting();
}

bool FramePacer::FrameDue() const
{
    return GetTickCount() - paintedAt_ >= kFrame;
}

void FramePacer::Tick()
{
    if (FrameDue())
        PaintWaiting();
}

void FramePacer::PaintWaiting()
{
    if (!waiting_)
        return;
    waiting_ = false;
    if (paced_ && OnFrame)
        OnFrame();
    // The request the window held back: its changes are all still marked to be painted.
    QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

bool FramePacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window_)
        return false;
    // A box over the window (closing during a run, F1) holds the run inside it, so no later wait
    // would paint what waits; it is painted now, and the next step paces again.
    if (event->type() == QEvent::WindowDeactivate) {
        SetPaced(false);
        return false;
    }
    if (event->type() != QEvent::UpdateRequest)
        return false;
    const std::uint32_t now = GetTickCount();
    if (paced_ && now - paintedAt_ < kFrame) {
        waiting_ = true;
        return true;
    }
    paintedAt_ = now;
    waiting_ = false;
    if (paced_ && OnFrame)
        OnFrame();
    return false;
}
