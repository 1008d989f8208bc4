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

void TTimer::FireIfDue()
{
    if (!enabled_ || interval_ == 0 || inHandler_ || !OnTimer)
        return;
    const std::uint32_t now = GetTickCount();
    if (now - armedAt_ < interval_)
        return;
    armedAt_ = now;
    inHandler_ = true;
    Application->Dispatch([this] { OnTimer(this); });
    inHandler_ = false;
}
