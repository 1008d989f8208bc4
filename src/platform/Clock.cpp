#include "Clock.h"

#include <chrono>
#include <thread>

namespace {

SystemClock systemClock;
Clock *currentClock = &systemClock;

} // namespace

std::uint32_t SystemClock::TickCount()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

void SystemClock::Sleep(std::uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void VirtualClock::Sleep(std::uint32_t ms)
{
    now_ += ms;
    slept_ += ms;
    ++sleepCalls_;
    if (OnSleep)
        OnSleep();
}

ClockOverride::ClockOverride(Clock &clock) : previous_(currentClock)
{
    currentClock = &clock;
}

ClockOverride::~ClockOverride()
{
    currentClock = previous_;
}

Clock &CurrentClock()
{
    return *currentClock;
}

std::uint32_t GetTickCount()
{
    return currentClock->TickCount();
}

void Sleep(std::uint32_t ms)
{
    currentClock->Sleep(ms);
}
