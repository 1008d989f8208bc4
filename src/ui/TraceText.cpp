/*
 * Writes a trace as CSV while holding just the newest grid row, whose cells can change until the
 * next AddGridRow or Finish writes it out.
 */
#include "TraceText.h"

#include "DigitTrace.h"

#include <stdexcept>

// The row number starts one below firstRow because AddGridRow counts up first: with 1, it goes
// from 0 to 1.
TraceCsvWriter::TraceCsvWriter(ByteOutput &output, std::int64_t firstRow) : csv_(output), rowNumber_(firstRow - 1)
{
    for (std::string_view title : DigitTrace::ColumnTitles)
        csv_.Field(title);
    csv_.EndRecord();
}

void TraceCsvWriter::AddGridRow()
{
    if (rowOpen_)
        WriteRow();
    row_ = {};
    rowOpen_ = true;
    ++rowNumber_;
}

std::optional<std::int32_t> &TraceCsvWriter::Cell(int column, std::int64_t row)
{
    if (!rowOpen_ || row != rowNumber_)
        throw std::out_of_range("a CSV trace can only write the newest grid row");
    return row_.at(std::size_t(column));
}

void TraceCsvWriter::WriteRow()
{
    for (const std::optional<std::int32_t> &cell : row_) {
        // An unset cell still takes a field, so later values stay under their titles.
        if (cell)
            csv_.Field(*cell);
        else
            csv_.EmptyField();
    }
    csv_.EndRecord();
}

void TraceCsvWriter::Finish()
{
    if (rowOpen_)
        WriteRow();
    // A repeated Finish then does not write the row twice.
    rowOpen_ = false;
    csv_.Flush();
}
