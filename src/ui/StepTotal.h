#pragma once

#include "StepCount.h"

#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

// Counts a run's total of steps while the run goes on. The count takes time that grows with n's
// digits, so it runs a slice at a time from the event loop and the window never waits for it.
class StepTotal
{
public:
    explicit StepTotal(std::function<void(std::int64_t total)> counted);

    // Counts the steps of a run from 1 to count; forgets any count under way.
    void Start(std::int32_t count);
    void Cancel();

private:
    void CountSlice();

    std::function<void(std::int64_t)> counted_;
    std::optional<StepCount::QualifyingCounter> counter_;
    std::int32_t count_ = 0;
    QTimer slices_;
};
