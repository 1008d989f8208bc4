/*
 * Supplies the program's time and its wait for messages, real or virtual. The free functions at
 * the end pass their calls to currentClock, which ClockOverride swaps for a while. SystemClock
 * leaves the waiting to the operating system and Qt's event loop. VirtualClock moves slept_
 * forward in StepTo, which also runs the scheduled actions and checks the limits, while Called
 * watches for calls between which no time passes.
 */
#include "Clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace {

SystemClock systemClock;
Clock *currentClock = &systemClock;

} // namespace

std::uint32_t SystemClock::TickCount()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    // Keeps the low 32 bits, so the counter wraps instead of overflowing.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

void SystemClock::Sleep(std::uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SystemClock::AwaitMessage(std::optional<std::uint32_t> until)
{
    // The end of the wait comes as a message of its own, a timer's, so Qt's blocking wait for
    // the next message bounds it.
    QTimer end;
    if (until) {
        // The signed difference stays right across the wrap: with the counter at 0xFFFFFFFB and
        // until at 5, 10 ms remain.
        const auto remaining = static_cast<std::int32_t>(*until - TickCount());
        if (remaining <= 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            return;
        }
        end.setSingleShot(true);
        end.setTimerType(Qt::PreciseTimer);
        end.start(remaining);
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Counts the events Qt delivers to any object of the program. Qt 6 cannot tell whether messages
// are pending, but processing them and seeing whether anything was delivered tells exactly that:
// what is posted but cannot be delivered yet (a deferred delete of an outer handler) is rightly
// not counted, since no wait at this level could handle it.
class VirtualClock::DeliveryCounter final : public QObject
{
public:
    std::uint64_t delivered = 0;

protected:
    // Returning false lets the event go on to its receiver; the filter only counts.
    bool eventFilter(QObject *, QEvent *) override
    {
        ++delivered;
        return false;
    }
};

VirtualClock::VirtualClock(std::uint32_t start) : start_(start)
{
}

// Defined here, where DeliveryCounter is a complete type, as the unique_ptr needs to delete it.
VirtualClock::~VirtualClock() = default;

std::uint32_t VirtualClock::TickCount()
{
    Called();
    return start_ + static_cast<std::uint32_t>(slept_);
}

void VirtualClock::Sleep(std::uint32_t ms)
{
    Called();
    StepTo(slept_ + ms);
}

void VirtualClock::AwaitMessage(std::optional<std::uint32_t> until)
{
    Called();
    std::optional<std::uint64_t> end;
    if (until) {
        // Worked out from slept_ rather than through TickCount, which would count as another call
        // of the clock.
        const auto remaining = static_cast<std::int32_t>(*until - (start_ + static_cast<std::uint32_t>(slept_)));
        end = slept_ + static_cast<std::uint64_t>(std::max(remaining, 0));
    }
    // Pending messages go first, so even a wait whose end has passed dispatches once. With slept_
    // at 100, an end at 150 and an action at 120 that posts an event, the loop steps to 120,
    // delivers the event, steps to 121 and returns.
    for (;;) {
        if (DispatchPending()) {
            StepTo(slept_ + 1);
            return;
        }
        if (end && slept_ >= *end)
            return;
        std::optional<std::uint64_t> next = end;
        if (!actions_.empty() && (!next || actions_.begin()->first < *next))
            next = actions_.begin()->first;
        if (!next)
            qFatal("VirtualClock: a wait without end found no message pending and none to come");
        StepTo(*next);
    }
}

void VirtualClock::At(std::uint64_t moment, std::function<void()> action)
{
    if (moment <= slept_)
        qFatal("VirtualClock: an action at %llu ms, which has passed", static_cast<unsigned long long>(moment));
    actions_.emplace(moment, std::move(action));
}

void VirtualClock::Called()
{
    if (++callsWithoutTime_ <= limits.callsWithoutTime)
        return;
    // Reset before reporting, so if OnStuck returns, the next report comes only after as many
    // calls again.
    callsWithoutTime_ = 0;
    Report(std::to_string(limits.callsWithoutTime + 1) + " calls of the clock in a row let no time pass, at "
           + std::to_string(slept_) + " ms: a loop waits for something that no step of time brings");
}

void VirtualClock::Report(const std::string &reason)
{
    if (OnStuck)
        OnStuck(reason);
    else
        qFatal("VirtualClock: %s", reason.c_str());
}

bool VirtualClock::DispatchPending()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    // Installed at first use, since the clock may be created before the application object. A
    // filter on that object sees the events of the main thread's other objects too.
    if (!deliveries_) {
        deliveries_ = std::make_unique<DeliveryCounter>();
        application->installEventFilter(deliveries_.get());
    }
    const std::uint64_t before = deliveries_->delivered;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return deliveries_->delivered != before;
}

void VirtualClock::StepTo(std::uint64_t moment)
{
    // A step of no length, such as Sleep(0), leaves the count running, so a loop of them is still
    // reported.
    if (moment > slept_)
        callsWithoutTime_ = 0;
    while (!actions_.empty() && actions_.begin()->first <= moment) {
        // Taken out of the map before it runs, so the action may schedule others; one due by
        // moment still runs in this step.
        auto action = actions_.extract(actions_.begin());
        slept_ = action.key();
        action.mapped()();
    }
    slept_ = moment;
    ++sleepCalls_;
    if (!runReported_ && limits.steps && sleepCalls_ > limits.steps) {
        // Set before the report, so the two run limits together report once at most, even if
        // OnStuck uses the clock again.
        runReported_ = true;
        Report("more than " + std::to_string(limits.steps) + " steps of time, at " + std::to_string(slept_)
               + " ms: a wait or a hold that never ends");
    } else if (!runReported_ && limits.slept && slept_ > limits.slept) {
        runReported_ = true;
        Report("more than " + std::to_string(limits.slept) + " ms of time, at step " + std::to_string(sleepCalls_)
               + ": a wait or a hold that never ends");
    }
    if (OnSleep)
        OnSleep();
}

// Remembers the clock it replaces, so overrides nest, provided they end in the reverse order of
// their creation.
ClockOverride::ClockOverride(Clock &clock) : previous_(currentClock)
{
    currentClock = &clock;
}

ClockOverride::~ClockOverride()
{
    currentClock = previous_;
}

std::uint32_t GetTickCount()
{
    return currentClock->TickCount();
}

void Sleep(std::uint32_t ms)
{
    currentClock->Sleep(ms);
}

void AwaitMessage(std::optional<std::uint32_t> until)
{
    currentClock->AwaitMessage(until);
}
