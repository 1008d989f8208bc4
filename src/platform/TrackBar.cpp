#include "TrackBar.h"

#include "Application.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Ctrl with an arrow moves this many single steps at once.
constexpr int kCoarseSteps = 10;

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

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
    if (!event->modifiers().testFlag(Qt::ControlModifier) || !IsArrow(event->key())) {
        AsUserAction([&] { QSlider::keyPressEvent(event); });
        return;
    }
    // The slider's own arrow handling, with a single step ten times as long for this one press.
    const int single = singleStep();
    setSingleStep(single * kCoarseSteps);
    AsUserAction([&] { QSlider::keyPressEvent(event); });
    setSingleStep(single);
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
    AsUserAction([&] {
        QSlider::mouseMoveEvent(event);
        // Dragged with Shift held, the handle snaps to the nearest tick (counted from the minimum,
        // as they are drawn).
        const int tick = tickInterval();
        if (isSliderDown() && event->modifiers().testFlag(Qt::ShiftModifier) && tick > 0) {
            const int fromMinimum = sliderPosition() - minimum();
            const int snapped = minimum() + (fromMinimum + tick / 2) / tick * tick;
            setSliderPosition(snapped > maximum() ? snapped - tick : snapped);
        }
    });
}

void TTrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    AsUserAction([&] { QSlider::mouseReleaseEvent(event); });
}
