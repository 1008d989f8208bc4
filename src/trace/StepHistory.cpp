#include "StepHistory.h"

#include "DigitTrace.h"
#include "DigitTraceSteps.h"
#include "StepCount.h"
#include "TeeSink.h"
#include "ValueTracker.h"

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

std::int64_t StepHistory::NumberAt(std::int64_t step) const
{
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
    return low;
}

std::optional<StepHistory::Upcoming> StepHistory::Next() const
{
    // The number of the last step shown, and the last step's place among its steps.
    std::int64_t number = 1;
    std::size_t stepInNumber = 0;
    if (steps_ > 0) {
        number = NumberAt(steps_);
        if (number > last_)
            return std::nullopt; // line 10 was the last step
        stepInNumber = std::size_t(steps_ - FirstStepOf(number) + 1);
    }

    ValueTracker last;
    ValueTracker next;
    TeeSink both(last, next);
    if (number > 1) {
        std::int64_t row = DigitTrace::FirstRowOf(std::int32_t(number - 1));
        DigitTrace::Steps::TraceNumber(std::int32_t(number - 1), row, both);
    }
    last.HoldAfter(last.Waits() + stepInNumber);
    next.HoldAfter(next.Waits() + stepInNumber + 1);
    // The next step is this number's, the next number's first, or line 10's.
    const std::int32_t first = std::int32_t(number);
    DigitTrace::Run(first, last_ > first ? first + 1 : last_, both);
    Upcoming upcoming;
    if (steps_ > 0)
        upcoming.last = last.Last();
    upcoming.next = next.Last();
    return upcoming;
}

StepHistory::State StepHistory::At(std::int64_t step) const
{
    if (step < 1 || step > steps_)
        throw std::out_of_range("no such step");

    const std::int64_t low = NumberAt(step);

    ValueTracker values;
    State state;
    if (low > last_) {
        state.firstRow = 1 + StepCount::DigitsUpTo(last_);
        state.highlighted = {Listing::OuterEnd};
        state.listed = listed_.size();
        DigitTrace::Run(std::max(last_, 0), last_, values);
        state.values = values.Last();
        return state;
    }

    state.number = std::int32_t(low);
    state.firstRow = DigitTrace::FirstRowOf(state.number);
    // The variables at a number's first step still hold what the number before left in them,
    // so that number is traced first, for the values alone.
    if (low > 1) {
        std::int64_t row = DigitTrace::FirstRowOf(std::int32_t(low - 1));
        DigitTrace::Steps::TraceNumber(std::int32_t(low - 1), row, values);
    }
    const std::size_t stepInNumber = std::size_t(step - FirstStepOf(low) + 1);
    values.HoldAfter(values.Waits() + stepInNumber);
    TraceRecorder recorder(state.firstRow, stepInNumber);
    TeeSink replay(recorder, values);
    DigitTrace::Run(state.number, state.number, replay);
    state.values = values.Last();
    state.rows = recorder.Rows();
    state.highlighted = recorder.HighlightsAtWaits().back();
    state.listed = std::size_t(ListedBelow(low)) + recorder.Results().size();
    return state;
}
