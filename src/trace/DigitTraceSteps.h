#pragma once

#include "DigitTrace.h"
#include "StepCount.h"

#include <algorithm>
#include <cstdint>

// The listing's steps, written once, as a template over the sink: Run hands them a TraceSink,
// while a caller that knows its sink's final type (the text modes, millions of steps a second)
// has every call to it inlined, and the empty ones vanish.
namespace DigitTrace {

namespace Steps {

// One pass of the outer loop for i, whose first grid row is row; row ends on the row after i's
// last. Returns false when the inner loop's test finds a stop requested.
template <class Sink>
bool TraceNumber(std::int32_t i, std::int64_t &row, Sink &sink)
{
    sink.Plain(Listing::InnerEnd);
    sink.Plain(Listing::Result);
    sink.Highlight(Listing::OuterLoop);
    sink.AddGridRow();
    sink.FixHeaderRow();
    sink.SetCell(ColumnI, row, i);
    sink.ClearCell(ColumnCifra, row);
    sink.ClearCell(ColumnPoccif, row);
    sink.ClearCell(ColumnPocdel, row);
    sink.Wait();

    std::int32_t poccif = 0;
    std::int32_t pocdel = 0;
    std::int32_t n = i;
    sink.Plain(Listing::OuterLoop);
    sink.Highlight(Listing::Init);
    sink.Wait();

    while (n > 0) {
        sink.Plain(Listing::Init);
        sink.Highlight(Listing::InnerTest);
        if (sink.StopRequested())
            return false;
        sink.Wait();

        const std::int32_t cifra = n % 10;
        sink.Plain(Listing::InnerTest);
        sink.Highlight(Listing::Digit);
        sink.SetCell(ColumnCifra, row, cifra);
        sink.Wait();

        n = n / 10;
        sink.Plain(Listing::Digit);
        sink.Highlight(Listing::Shift);
        sink.Wait();

        ++poccif;
        sink.Plain(Listing::Shift);
        sink.Highlight(Listing::CountDigit);
        sink.SetCell(ColumnPoccif, row, poccif);
        sink.Wait();

        if (StepCount::Divides(cifra, i)) {
            ++pocdel;
            sink.Plain(Listing::CountDigit);
            sink.Highlight(Listing::CountDivisor);
        }
        sink.SetCell(ColumnPocdel, row, pocdel);
        sink.Wait();

        if (n > 0) {
            sink.AddGridRow();
            ++row;
        }
        sink.Plain(Listing::CountDigit);
        sink.Plain(Listing::CountDivisor);
    }

    sink.Highlight(Listing::InnerEnd);
    sink.Wait();

    if (poccif == pocdel) {
        sink.AppendResult(i);
        sink.Plain(Listing::InnerEnd);
        sink.Highlight(Listing::Result);
        sink.Wait();
    }
    ++row;
    return true;
}

} // namespace Steps

// What Run does, for a sink of any type.
template <class Sink>
End RunSteps(std::int32_t first, std::int32_t last, Sink &sink)
{
    first = std::max<std::int32_t>(first, 1); // the listing counts from 1; 0 has no digit to test
    std::int64_t row = FirstRowOf(first);
    if (first <= last) {
        // The test at the end keeps i from overflowing when last is the largest 32-bit value.
        for (std::int32_t i = first;; ++i) {
            if (!Steps::TraceNumber(i, row, sink))
                return End::Stopped;
            if (i == last)
                break;
        }
    }

    sink.Plain(Listing::InnerEnd);
    sink.Plain(Listing::Result);
    sink.Highlight(Listing::OuterEnd);
    sink.Wait();
    return End::Finished;
}

} // namespace DigitTrace
