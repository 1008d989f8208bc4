#pragma once

#include "Control.h"

#include <QSlider>

// A horizontal slider with tick marks below it.
// - A minimum above the current maximum, or a maximum below the current minimum, is ignored.
// - The position is clamped into the range.
// - OnChange fires whenever the position changes, by the user or by program; a user's scroll
//   action fires it even when the position stays (a key press at the end of the range). Setting
//   the same position again by program fires nothing.
class TTrackBar : public TControl<QSlider>
{
public:
    explicit TTrackBar(QWidget *parent);

    int Min() const { return minimum(); }
    void SetMin(int value);
    int Max() const { return maximum(); }
    void SetMax(int value);
    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }
    int Frequency() const { return tickInterval(); }
    void SetFrequency(int frequency) { setTickInterval(frequency); }
    int PageSize() const { return pageStep(); }
    void SetPageSize(int size) { setPageStep(size); }

    TNotifyEvent OnChange;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    template <class Handle>
    void AsUserAction(Handle handle);
    void FireChange();

    bool actionTriggered_ = false;
    bool changed_ = false;
};
