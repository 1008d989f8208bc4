#include "StepHistory.h"

#include "DigitTrace.h"
#include "StepCount.h"

#include <algorithm>
#include <stdexcept>

std::int64_t StepHistory::ListedBelow(std::int64_t i) const
{
    return std::lower_bound(listed_.begin(), listed_.end(), i) - listed_.begin();
}

std::int64_t StepHistory::FirstStepOf(std::int64_t i) const
{
    return StepCount::FirstStepOf(i, ListedBelow(i));
}

StepHistory::State StepHistory::At(std::int64_t step) const
{
    if (step < 1 || step > steps_)
        throw std::out_of_range("no such step");

    // The last number whose first step is at or before this one. First steps grow with the number,
    // and those up to the run's current number are exact: every number below it has been decided.
    std::int64_t low = 1;
    std::int64_t high = std::int64_t(std::max(last_, 0)) + 1; // one past the last: line 10's step
    while (low < high) {
        const std::int64_t middle = low + (high - low + 1) / 2;
        if (FirstStepOf(middle) <= step)
            low = middle;
        else
            high = middle - 1;
    }

    State state;
    if (low > last_) {
        state.firstRow = 1 + StepCount::DigitsUpTo(last_);
        state.highlighted = {Listing::OuterEnd};
        state.listed = listed_.size();
        return state;
    }

    state.number = std::int32_t(low);
    state.firstRow = DigitTrace::FirstRowOf(state.number);
    TraceRecorder replay(state.firstRow, std::size_t(step - FirstStepOf(low) + 1));
    DigitTrace::Run(state.number, state.number, replay);
    state.rows = replay.Rows();
    state.highlighted = replay.HighlightsAtWaits().back();
    state.listed = std::size_t(ListedBelow(low)) + replay.Results().size();
    return state;
}
