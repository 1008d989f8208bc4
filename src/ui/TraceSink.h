#pragma once

#include <cstdint>

// Where a traced run of the digit program shows what it does: the listing's highlight, the trace
// grid, the result list, the pause after every step, and the stop request. The window is one sink;
// a recorder that keeps the results and rows in memory is another, so both see the same steps.
class TraceSink
{
public:
    virtual ~TraceSink() = default;

    // Listing lines are numbered 1 to 10.
    virtual void Highlight(int line) = 0;
    virtual void Plain(int line) = 0;

    virtual void AddGridRow() = 0;    // grid row count := row count + 1
    virtual void FixHeaderRow() = 0;  // the grid's first row stands still as its header
    virtual void SetCell(int column, std::int64_t row, std::int32_t value) = 0;
    virtual void ClearCell(int column, std::int64_t row) = 0;

    virtual void AppendResult(std::int32_t i) = 0;

    // One step of the animation ends here.
    virtual void Wait() = 0;
    virtual bool StopRequested() = 0;
};
