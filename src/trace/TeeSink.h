/*
 * Lets one traced run feed two sinks: each step call is passed on with the same arguments, to the
 * first sink and then to the second, while a stop request is answered by the first alone.
 */
#pragma once

#include "TraceSink.h"

// Hands every step to two sinks; the first one decides whether the run stops.
class TeeSink : public TraceSink
{
public:
    TeeSink(TraceSink &first, TraceSink &second) : first_(first), second_(second) {}

    void Highlight(Listing::Line line) override
    {
        first_.Highlight(line);
        second_.Highlight(line);
    }
    void Plain(Listing::Line line) override
    {
        first_.Plain(line);
        second_.Plain(line);
    }
    void AddGridRow() override
    {
        first_.AddGridRow();
        second_.AddGridRow();
    }
    void FixHeaderRow() override
    {
        first_.FixHeaderRow();
        second_.FixHeaderRow();
    }
    void SetCell(int column, std::int64_t row, std::int32_t value) override
    {
        first_.SetCell(column, row, value);
        second_.SetCell(column, row, value);
    }
    void ClearCell(int column, std::int64_t row) override
    {
        first_.ClearCell(column, row);
        second_.ClearCell(column, row);
    }
    void AppendResult(std::int32_t i) override
    {
        first_.AppendResult(i);
        second_.AppendResult(i);
    }
    void Wait() override
    {
        first_.Wait();
        second_.Wait();
    }
    // The second sink is not asked, so the one that limits the run comes first, as the recorder
    // does in StepHistory::At.
    bool StopRequested() override { return first_.StopRequested(); }

private:
    // Only references are held, so both sinks must outlive this object.
    TraceSink &first_;
    TraceSink &second_;
};
