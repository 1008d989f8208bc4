#pragma once

#include <cstdint>

// Whether i is listed, decided from the digits of its decimal text, independent of the traced
// arithmetic and of the counting under test.
bool QualifiesByText(std::int64_t i);
