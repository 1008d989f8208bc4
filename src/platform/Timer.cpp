/*
 * Measures an interval from armedAt_ and runs OnTimer through Application once it has passed.
 * Enabling the timer or changing its interval starts the wait afresh.
 */
#include "Timer.h"

#include "Application.h"
#include "Clock.h"

TTimer::TTimer(QObject *owner) : QObject(owner), armedAt_(GetTickCount())
{
    Application->AddTimer(this);
}

TTimer::~TTimer()
{
    if (Application)
        Application->RemoveTimer(this);
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled_)
        armedAt_ = GetTickCount();
}

void TTimer::SetInterval(std::uint32_t ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    armedAt_ = GetTickCount();
}

bool TTimer::CanTick() const
{
    return enabled_ && interval_ != 0 && !inHandler_ && OnTimer;
}

std::optional<std::uint32_t> TTimer::MsToTick(std::uint32_t now) const
{
    if (!CanTick())
        return std::nullopt;
    // Unsigned subtraction survives the counter's wrap: armed at 0xFFFFFFFB, a now of 5 gives 10.
    const std::uint32_t elapsed = now - armedAt_;
    return elapsed >= interval_ ? 0 : interval_ - elapsed;
}

void TTimer::FireIfDue()
{
    const std::uint32_t now = GetTickCount();
    const std::optional<std::uint32_t> toTick = MsToTick(now);
    if (!toTick || *toTick > 0)
        return;
    // Rearmed before the handler, so its running time counts towards the next interval; inHandler_
    // prevents a nested tick.
    armedAt_ = now;
    inHandler_ = true;
    Application->Dispatch([this] { OnTimer(this); });
    inHandler_ = false;
}
