#pragma once

#include "DigitTrace.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

// Keeps a traced run in memory, without a window: the numbers found, the grid's rows below the
// header, and at every wait the set of highlighted listing lines. It may stop recording after a
// given wait: from then on it keeps still, holding the window's state at that wait, and asks the
// run to stop at its next chance. Otherwise it never asks to stop.
class TraceRecorder : public TraceSink
{
public:
    // A grid row; an absent value is an empty cell.
    using Row = DigitTrace::GridRow;

    // firstRow: the grid row of the first number that will be traced; lastWait: the wait after
    // which it keeps still.
    explicit TraceRecorder(std::int64_t firstRow = 1, std::size_t lastWait = std::numeric_limits<std::size_t>::max())
        : firstRow_(firstRow), lastWait_(lastWait)
    {
    }

    void Highlight(Listing::Line line) override
    {
        if (!Still())
            highlighted_.Add(line);
    }
    void Plain(Listing::Line line) override
    {
        if (!Still())
            highlighted_.Remove(line);
    }
    void AddGridRow() override
    {
        if (!Still())
            rows_.emplace_back();
    }
    void FixHeaderRow() override {}
    void SetCell(int column, std::int64_t row, std::int32_t value) override
    {
        if (!Still())
            At(row)[column] = value;
    }
    void ClearCell(int column, std::int64_t row) override
    {
        if (!Still())
            At(row)[column].reset();
    }
    void AppendResult(std::int32_t i) override
    {
        if (!Still())
            results_.push_back(i);
    }
    void Wait() override
    {
        if (!Still())
            highlightsAtWaits_.push_back(highlighted_);
    }
    bool StopRequested() override { return Still(); }

    const std::vector<std::int32_t> &Results() const { return results_; }
    const std::vector<Row> &Rows() const { return rows_; }
    std::size_t Waits() const { return highlightsAtWaits_.size(); }
    // The listing lines highlighted during each wait.
    const std::vector<Listing::LineSet> &HighlightsAtWaits() const { return highlightsAtWaits_; }

private:
    Row &At(std::int64_t row) { return rows_.at(std::size_t(row - firstRow_)); }
    bool Still() const { return highlightsAtWaits_.size() >= lastWait_; }

    std::int64_t firstRow_;
    std::size_t lastWait_;
    Listing::LineSet highlighted_;
    std::vector<std::int32_t> results_;
    std::vector<Row> rows_;
    std::vector<Listing::LineSet> highlightsAtWaits_;
};
