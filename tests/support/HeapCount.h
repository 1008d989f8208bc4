#pragma once

#include <cstddef>

// Counts the heap blocks allocated, and the most bytes held at once, between its making and its
// end: how much a piece of code costs in memory, exactly and the same at every run. Only one
// counts at a time, on the thread that made it. Every malloc of that thread is counted, Qt's among
// them: in a plain build the test program's own malloc stands in front of the C library's, in a
// sanitizer build the sanitizer's hooks report.
class HeapCount
{
public:
    HeapCount();
    ~HeapCount();
    HeapCount(const HeapCount &) = delete;
    HeapCount &operator=(const HeapCount &) = delete;

    std::size_t Allocations() const;
    // Bytes allocated since the count began and not yet freed, at their most.
    std::size_t PeakBytes() const;
};
