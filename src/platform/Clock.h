#pragma once

#include <cstdint>
#include <functional>

// The millisecond tick counter and the sleep that the paced wait and the timers rely on. Everything
// asks the current clock, so a test can swap in a virtual one and run minutes of animation at once.
class Clock
{
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, 32 bits wide: it wraps to 0 after 2^32 ms.
    virtual std::uint32_t TickCount() = 0;
    virtual void Sleep(std::uint32_t ms) = 0;
};

// Real time: the monotonic clock, cut to 32 bits.
class SystemClock final : public Clock
{
public:
    std::uint32_t TickCount() override;
    void Sleep(std::uint32_t ms) override;
};

// Time that passes only when somebody sleeps. Each Sleep advances the counter by exactly its length
// and then calls OnSleep, so a test can look at the window, or act, between two polls of a wait.
class VirtualClock final : public Clock
{
public:
    explicit VirtualClock(std::uint32_t start = 0) : now_(start) {}

    std::uint32_t TickCount() override { return now_; }
    void Sleep(std::uint32_t ms) override;

    // Total virtual time slept so far, without wrapping.
    std::uint64_t Slept() const { return slept_; }
    std::uint64_t SleepCalls() const { return sleepCalls_; }

    std::function<void()> OnSleep;

private:
    std::uint32_t now_;
    std::uint64_t slept_ = 0;
    std::uint64_t sleepCalls_ = 0;
};

// Installs a clock for the lifetime of this object and puts the previous one back afterwards.
class ClockOverride
{
public:
    explicit ClockOverride(Clock &clock);
    ~ClockOverride();
    ClockOverride(const ClockOverride &) = delete;
    ClockOverride &operator=(const ClockOverride &) = delete;

private:
    Clock *previous_;
};

Clock &CurrentClock();

std::uint32_t GetTickCount();
void Sleep(std::uint32_t ms);
