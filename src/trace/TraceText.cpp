/*
 * Writes the header on construction, and at Finish the row still held back.
 */
#include "TraceText.h"

#include "DigitTrace.h"

#include <stdexcept>

// The count starts one below firstRow because AddGridRow raises it before a cell is set.
TraceCsvWriter::TraceCsvWriter(ByteOutput &output, std::int64_t firstRow) : csv_(output), rowNumber_(firstRow - 1)
{
    for (std::string_view title : DigitTrace::ColumnTitles)
        csv_.Field(title);
    csv_.EndRecord();
}

void TraceCsvWriter::NotTheNewestRow()
{
    throw std::out_of_range("a CSV trace can only write the newest grid row");
}

void TraceCsvWriter::Finish()
{
    if (rowOpen_)
        WriteRow();
    rowOpen_ = false;
    csv_.Flush();
}
