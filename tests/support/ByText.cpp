/*
 * Tries each decimal digit as a divisor; a zero fails before dividing.
 */
#include "ByText.h"

#include <string>

bool QualifiesByText(std::int64_t i)
{
    for (char ch : std::to_string(i)) {
        const int digit = ch - '0';
        if (digit == 0 || i % digit != 0)
            return false;
    }
    return true;
}
