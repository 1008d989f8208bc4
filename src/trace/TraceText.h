#pragma once

#include "Csv.h"
#include "DigitTrace.h"

#include <array>
#include <cstdint>
#include <optional>

// The trace grid of a run as CSV, written while the run goes on: the header row first, then each
// grid row as soon as it is complete, that is when the next row is added or at Finish. Only the
// newest row is kept, so the memory stays the same however long the run. A number's continuation
// rows have an empty first field, as in the grid.
class TraceCsvWriter final : public TraceSink
{
public:
    // firstRow: the grid row of the first number that will be traced.
    explicit TraceCsvWriter(ByteOutput &output, std::int64_t firstRow = 1);

    void Highlight(Listing::Line) override {}
    void Plain(Listing::Line) override {}
    void AddGridRow() override
    {
        if (rowOpen_)
            WriteRow();
        row_ = {};
        rowOpen_ = true;
        ++rowNumber_;
    }
    void FixHeaderRow() override {}
    void SetCell(int column, std::int64_t row, std::int32_t value) override { Cell(column, row) = value; }
    void ClearCell(int column, std::int64_t row) override { Cell(column, row).reset(); }
    void AppendResult(std::int32_t) override {}
    void Wait() override {}
    bool StopRequested() override { return false; }

    // Writes the last row and hands everything to the output.
    void Finish();

private:
    using Row = DigitTrace::GridRow;

    // Throws std::out_of_range for any row but the newest: the ones before are written already.
    std::optional<std::int32_t> &Cell(int column, std::int64_t row)
    {
        if (!rowOpen_ || row != rowNumber_)
            NotTheNewestRow();
        return row_.at(std::size_t(column));
    }
    [[noreturn]] static void NotTheNewestRow();
    void WriteRow()
    {
        for (const std::optional<std::int32_t> &cell : row_) {
            if (cell)
                csv_.Field(*cell);
            else
                csv_.EmptyField();
        }
        csv_.EndRecord();
    }

    CsvWriter csv_;
    Row row_;
    std::int64_t rowNumber_; // the grid row held in row_
    bool rowOpen_ = false;
};

// The numbers a run finds, one a line, written as they are found.
class ResultLineWriter final : public QuietSink
{
public:
    explicit ResultLineWriter(ByteOutput &output) : text_(output) {}

    void AppendResult(std::int32_t i) override
    {
        text_.Put(i);
        text_.Put('\n');
    }

    void Finish() { text_.Flush(); }

private:
    BlockWriter text_;
};
