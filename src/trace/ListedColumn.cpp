/*
 * Decides a number's cell from the listed numbers and how far the run has got.
 */
#include "ListedColumn.h"

#include <algorithm>
#include <utility>

ListedColumn::ListedColumn(std::vector<std::int32_t> listed, std::int32_t lastNumber, bool runEnded)
    : listed_(std::move(listed)), lastNumber_(lastNumber), runEnded_(runEnded)
{
}

ListedColumn::Cell ListedColumn::For(std::int32_t i) const
{
    // The binary search needs listed_ in ascending order.
    if (std::binary_search(listed_.begin(), listed_.end(), i))
        return Cell::Yes;
    return i < lastNumber_ || runEnded_ ? Cell::No : Cell::Empty;
}
