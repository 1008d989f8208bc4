#pragma once

#include "Control.h"

#include <cstdint>
#include <optional>

// A timer that ticks by the application's clock: its tick is taken like a message, whenever
// messages are processed and the interval has run out since the last tick (or since enabling);
// the application's waits for a message end when a tick is due. A tick is never delivered while
// the timer's own handler still runs, so a handler that waits inside itself does not nest new ticks.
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
    // Milliseconds from now until the next tick, 0 when it is overdue; none while the timer
    // cannot tick (disabled, no interval or handler, or its handler running).
    std::optional<std::uint32_t> MsToTick(std::uint32_t now) const;

private:
    bool CanTick() const;

    bool enabled_ = true;
    std::uint32_t interval_ = 1000;
    std::uint32_t armedAt_ = 0;
    bool inHandler_ = false;
};
