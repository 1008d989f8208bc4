#pragma once

#include "StepValues.h"
#include "TraceRecorder.h"

#include <cstdint>
#include <optional>
#include <vector>

// What a run has done so far, kept small: enough to show the window as it was at any earlier
// step. A run is deterministic, so the window at step k is a function of n and k. The numbers
// found tell where each number's steps begin; the grid and the list before that number are
// prefixes of the live ones; and the number itself is traced again alone, up to the step.
class StepHistory
{
public:
    // The window at one step, as the run showed it just before that step's wait.
    struct State {
        std::int32_t number = 0;              // the number the step belongs to; 0 for line 10's step
        std::int64_t firstRow = 1;            // the grid row of number's first digit (after the last row for line 10)
        std::vector<TraceRecorder::Row> rows; // number's rows so far, from firstRow on
        Listing::LineSet highlighted;         // the red listing lines
        std::size_t listed = 0;               // how many numbers the result list shows
        StepValues values;                    // the program's variables at that step

        // The grid's row count, the header included.
        std::int64_t RowCount() const { return firstRow + std::int64_t(rows.size()); }
    };

    // A run from 1 to last, which has not yet taken a step.
    explicit StepHistory(std::int32_t last = 0) : last_(last) {}

    std::int32_t Last() const { return last_; }
    // The run took one more step (it reached a wait).
    void Stepped() { ++steps_; }
    // The run appended i to the list; numbers come in increasing order.
    void Listed(std::int32_t i) { listed_.push_back(i); }

    std::int64_t Steps() const { return steps_; }
    const std::vector<std::int32_t> &ListedNumbers() const { return listed_; }

    // The window at step 1 .. Steps().
    State At(std::int64_t step) const;

    // The step the run takes next and the one it showed last (none before the first), from a
    // replay of the current number and the one after it; nothing once line 10 is shown.
    struct Upcoming {
        std::optional<StepValues> last;
        StepValues next;
    };
    std::optional<Upcoming> Next() const;

private:
    std::int64_t ListedBelow(std::int64_t i) const;
    std::int64_t FirstStepOf(std::int64_t i) const;
    // The number whose steps include step (last + 1 for line 10's step).
    std::int64_t NumberAt(std::int64_t step) const;

    std::int32_t last_;
    std::int64_t steps_ = 0;
    std::vector<std::int32_t> listed_;
};
