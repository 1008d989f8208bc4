#pragma once

#include "Control.h"

#include <cstdint>

// A timer that ticks by the application's clock: its tick is taken like a message, whenever
// messages are processed and the interval has run out since the last tick (or since enabling).
// A tick is never delivered while the timer's own handler still runs, so a handler that waits
// inside itself does not nest new ticks.
class TTimer : public QObject
{
public:
    explicit TTimer(QObject *owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    // Enabling an enabled timer changes nothing: it does not restart the interval.
    void SetEnabled(bool enabled);
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t ms);

    TNotifyEvent OnTimer;

    // Called by the application while it processes messages.
    void FireIfDue();

private:
    bool enabled_ = true;
    std::uint32_t interval_ = 1000;
    std::uint32_t armedAt_ = 0;
    bool inHandler_ = false;
};
