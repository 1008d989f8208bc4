#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The millisecond tick counter, the sleep and the wait for a message that the paced wait and the
// timers rely on. Everything asks the current clock, so a test can swap in a virtual one and run
// minutes of animation at once.
class Clock
{
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, 32 bits wide: it wraps to 0 after 2^32 ms.
    virtual std::uint32_t TickCount() = 0;
    virtual void Sleep(std::uint32_t ms) = 0;
    // Dispatches the messages that are pending; when there are none, blocks until one arrives and
    // dispatches it, or until the counter reaches `until`, whichever comes first. Without `until`
    // only a message ends it. A moment already reached (up to 2^31 ms back) does not block.
    virtual void AwaitMessage(std::optional<std::uint32_t> until) = 0;
};

// Real time: the monotonic clock, cut to 32 bits, and the Qt event queue.
class SystemClock final : public Clock
{
public:
    std::uint32_t TickCount() override;
    void Sleep(std::uint32_t ms) override;
    void AwaitMessage(std::optional<std::uint32_t> until) override;
};

// Time that passes only when the program sleeps or waits for a message, in steps:
// - a sleep is one step of exactly its length;
// - a wait for a message first dispatches what is pending; if that was anything, it is one step of
//   1 ms (the counter's resolution; without it a handler that posts a message every time would
//   hold virtual time still); otherwise it jumps to its end, stopping at the actions scheduled
//   before it, and as soon as an action leaves a message it dispatches that in a 1 ms step and
//   ends there.
// After each step OnSleep is called, so a test can look at the window, or act, between two steps.
//
// A test that would hang fails at once instead: the clock reports calls that let no time pass,
// too many in a row (a loop waiting for what no step of time can bring), and a run past its
// bounds of steps or of time (a hold that nothing lets go). The report goes to OnStuck; without
// one it ends the process with the reason.
class VirtualClock final : public Clock
{
public:
    struct Limits {
        // Calls of the clock in a row without time passing; a program that works makes a few.
        std::uint64_t callsWithoutTime = 100'000;
        // Steps of time and virtual milliseconds in all; 0 for no bound.
        std::uint64_t steps = 0;
        std::uint64_t slept = 0;
    };

    explicit VirtualClock(std::uint32_t start = 0);
    ~VirtualClock() override;

    std::uint32_t TickCount() override;
    void Sleep(std::uint32_t ms) override;
    void AwaitMessage(std::optional<std::uint32_t> until) override;

    // Total virtual time passed so far, without wrapping.
    std::uint64_t Slept() const { return slept_; }
    // How many steps time has taken: sleeps, and waits' jumps and 1 ms steps.
    std::uint64_t SleepCalls() const { return sleepCalls_; }

    // Runs action once Slept() reaches moment, a moment still to come, as something from outside
    // the program (a user's click, a message from elsewhere) would arrive then.
    void At(std::uint64_t moment, std::function<void()> action);

    std::function<void()> OnSleep;

    Limits limits;
    // Told once a bound is passed, with the reason; the calls without time are counted afresh.
    std::function<void(const std::string &reason)> OnStuck;

private:
    class DeliveryCounter;

    // Counts a call of the clock, and reports when too many in a row let no time pass.
    void Called();
    bool DispatchPending();
    // One step: runs the actions scheduled up to moment, each at its own moment, then OnSleep.
    void StepTo(std::uint64_t moment);
    void Report(const std::string &reason);

    std::uint32_t start_;
    std::uint64_t slept_ = 0;
    std::uint64_t sleepCalls_ = 0;
    std::uint64_t callsWithoutTime_ = 0;
    bool runReported_ = false;
    std::multimap<std::uint64_t, std::function<void()>> actions_;
    std::unique_ptr<DeliveryCounter> deliveries_;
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

std::uint32_t GetTickCount();
void Sleep(std::uint32_t ms);
void AwaitMessage(std::optional<std::uint32_t> until);
