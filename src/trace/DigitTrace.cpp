/*
 * Sums digit counts by number width to place a number's first row, and runs the shared steps on a
 * TraceSink.
 */
#include "DigitTrace.h"

#include "DigitTraceSteps.h"

#include <algorithm>

namespace DigitTrace {

std::int64_t FirstRowOf(std::int32_t i)
{
    std::int64_t row = 1;
    std::int64_t width = 1;
    // For i = 12 the passes add 9 * 1 and 2 * 2, so row is 14.
    for (std::int64_t low = 1; low < i; low *= 10, ++width) {
        const std::int64_t high = std::min<std::int64_t>(low * 10, i); // numbers low .. high - 1
        row += (high - low) * width;
    }
    return row;
}

End Run(std::int32_t first, std::int32_t last, TraceSink &sink)
{
    return RunSteps(first, last, sink);
}

} // namespace DigitTrace
