#pragma once

#include "StepValues.h"
#include "TraceSink.h"

#include <cstddef>
#include <limits>

// Follows a traced run's variables from what the run tells its sink, and keeps the values of the
// last step: a few assignments a call, so it can ride along a live run. n is never shown to the
// sink; it follows from line 2 (n := i) and line 5 (n div 10). It never asks the run to stop.
class ValueTracker : public TraceSink
{
public:
    void Highlight(Listing::Line line) override;
    void Plain(Listing::Line line) override
    {
        if (!Still())
            lit_.Remove(line);
    }
    void AddGridRow() override {}
    void FixHeaderRow() override {}
    void SetCell(int column, std::int64_t row, std::int32_t value) override;
    void ClearCell(int, std::int64_t) override {}
    void AppendResult(std::int32_t) override {}
    void Wait() override;
    bool StopRequested() override { return false; }

    // The step that ended at the last wait; all blank before the first.
    const StepValues &Last() const { return last_; }
    // The listing lines red now, as the run has them.
    Listing::LineSet Lit() const { return lit_; }
    std::size_t Waits() const { return waits_; }
    // Once this many waits have passed, it keeps still and holds that step.
    void HoldAfter(std::size_t waits) { holdAfter_ = waits; }

private:
    bool Still() const { return waits_ >= holdAfter_; }
    void Set(Variable variable, std::optional<std::int32_t> &slot, std::int32_t value)
    {
        slot = value;
        step_.changed |= Bit(variable);
    }

    Variables current_;
    StepValues step_; // the step under way: its line, outcome and assignments so far
    StepValues last_;
    Listing::LineSet lit_;
    bool divides_ = false;
    std::size_t waits_ = 0;
    std::size_t holdAfter_ = std::numeric_limits<std::size_t>::max();
};
