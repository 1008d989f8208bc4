#include "TrackBar.h"

#include "Application.h"

TTrackBar::TTrackBar(QWidget *parent) : TControl<QSlider>(parent)
{
    setOrientation(Qt::Horizontal);
    setTickPosition(QSlider::TicksBelow);
    setRange(0, 10);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QSlider::valueChanged, this, [this] {
        changed_ = true;
        FireChange();
    });
    connect(this, &QSlider::actionTriggered, this, [this] { actionTriggered_ = true; });
}

void TTrackBar::SetMin(int value)
{
    if (value <= maximum())
        setMinimum(value);
}

void TTrackBar::SetMax(int value)
{
    if (value >= minimum())
        setMaximum(value);
}

void TTrackBar::FireChange()
{
    if (OnChange)
        Application->Dispatch([this] { OnChange(this); });
}

// Runs one input event; when it triggered a scroll action that left the position where it was,
// OnChange still fires, as it does for every user action.
template <class Handle>
void TTrackBar::AsUserAction(Handle handle)
{
    actionTriggered_ = false;
    changed_ = false;
    handle();
    if (actionTriggered_ && !changed_)
        FireChange();
    actionTriggered_ = false;
}

void TTrackBar::keyPressEvent(QKeyEvent *event)
{
    AsUserAction([&] { QSlider::keyPressEvent(event); });
}

void TTrackBar::wheelEvent(QWheelEvent *event)
{
    AsUserAction([&] { QSlider::wheelEvent(event); });
}

void TTrackBar::mousePressEvent(QMouseEvent *event)
{
    AsUserAction([&] { QSlider::mousePressEvent(event); });
}

void TTrackBar::mouseMoveEvent(QMouseEvent *event)
{
    AsUserAction([&] { QSlider::mouseMoveEvent(event); });
}

void TTrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    AsUserAction([&] { QSlider::mouseReleaseEvent(event); });
}
