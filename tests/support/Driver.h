#pragma once

#include "FormFixture.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

// Acts from inside the run's waits as a user does between two looks at the screen: each action
// waits until its condition holds, one action per poll, so what one posts is delivered before
// the next condition is checked. Past the time limit it lets every hold go at full speed, so a
// run that would hold for ever ends, and the test fails instead of hanging. The limit, a step a
// millisecond, stays below the fixture's bound of steps, which would end the whole test program.
class Driver
{
public:
    explicit Driver(FormFixture &fixture, std::uint64_t limitMs = 6'000'000);

    Driver &When(std::function<bool()> condition, std::function<void()> action);
    // Waits the given virtual time after the action before, then acts.
    Driver &After(std::uint64_t ms, std::function<void()> action);

    bool Done() const { return actions_.empty() && !timedOut_; }

private:
    FormFixture &fixture_;
    std::deque<std::pair<std::function<bool()>, std::function<void()>>> actions_;
    bool timedOut_ = false;
};

// The run is held (paused) at the live step given.
bool HeldAt(TForm1 &form, std::int64_t step);

// From a run held at step `from`, F8 until it is held at step `to`.
void StepTo(Driver &driver, TForm1 &form, std::int64_t from, std::int64_t to);
