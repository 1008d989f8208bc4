#pragma once

#include <cstdint>
#include <vector>

// The Excel form's last column: on the row that names a number (its first), whether the run put the
// number in the list. A number the list does not hold is "no" only once the run has gone past it
// (a later number in the grid, or the run's end); while it is still being traced the cell is empty,
// as the answer is not known yet. A number's further rows, and the header's, hold no answer.
class ListedColumn
{
public:
    enum class Cell { Empty, Yes, No };

    // listed: the numbers the list shows, in the order found (ascending); lastNumber: the last number
    // in the grid shown; runEnded: the run shown has carried out its last line.
    ListedColumn(std::vector<std::int32_t> listed, std::int32_t lastNumber, bool runEnded);

    // The cell of the row that names i.
    Cell For(std::int32_t i) const;

private:
    std::vector<std::int32_t> listed_;
    std::int32_t lastNumber_;
    bool runEnded_;
};
