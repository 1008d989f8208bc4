#pragma once

#include "TraceSink.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace DigitTrace {

enum class End { Finished, Stopped };

// Columns of the trace grid.
enum Column { ColumnI = 0, ColumnCifra = 1, ColumnPoccif = 2, ColumnPocdel = 3 };

// The grid's header row, by column: the names of the listing's variables.
inline constexpr std::array<std::string_view, 4> ColumnTitles = {"i", "cifra", "poccif", "pocdel"};

// A row of the trace grid by column; an absent value is an empty cell.
using GridRow = std::array<std::optional<std::int32_t>, 4>;

// The grid row that holds i's first digit: 1 + the number of digits of all numbers from 1 to i - 1.
std::int64_t FirstRowOf(std::int32_t i);

// Carries out the listing for i from first (at least 1) to last (none when last < first), step by step, into
// sink, with the grid's rows numbered as in a run from 1; then, unless stopped, the listing's last
// line. Ends as stopped at the first test of the inner loop that finds a stop requested.
// The steps themselves are in DigitTraceSteps.h.
End Run(std::int32_t first, std::int32_t last, TraceSink &sink);

// The listing from 1 to count, as the RUN button carries it out.
inline End Run(std::int32_t count, TraceSink &sink)
{
    return Run(1, count, sink);
}

} // namespace DigitTrace
