#pragma once

#include "Question.h"
#include "TranslateMark.h"

#include <array>
#include <cstdint>
#include <vector>

// The wrong answers that betray a known confusion, one row each: which question they answer, what
// gives them away, and the explanation that names the confusion with the step's own values. Every
// other wrong answer gets the line's general explanation. Plain data, so each front end says the
// same; the texts are Slovak sources in the "Misconceptions" context, %1, %2, ... the values.
namespace Misconception {

enum class Id {
    DivForMod,       // line 4: cifra answered with n div 10
    FirstDigit,      // line 4: cifra answered with the first digit: digits are taken from the end
    ModForDiv,       // line 5: n answered with n mod 10
    CountedTwice,    // line 6: poccif one too many
    NotCounted,      // line 6: poccif unchanged
    ZeroDivides,     // line 7: the digit 0 counted as dividing
    DividesOffByOne, // line 7: pocdel one too many or too few for a digit not 0
    ZeroDigitListed, // line 9: yes for a number with a digit 0
    TestAtZero,      // line 3: n > 0 thought true at n = 0
    BodyWithoutTest, // after line 7: line 4 again, as if the while loop went on without its test
    ForAfterLast,    // after the last number: line 1, as if the for loop went on
};

struct Row {
    Id id;
    Listing::Line line;  // the question's line
    const char *trigger; // what gives it away, in words (for the table's readers and its tests)
    const char *text;    // the explanation
    const char *name;    // the confusion named for the run's summary, %1 how often it showed
};

extern const std::array<Row, 11> kRows;

// The row that the wrong answer given to the question betrays; nothing for the general
// explanation (and for a right answer).
const Row *Of(const Question &question, std::int32_t given);

// The values the row's text names, in order, for the question and the answer given.
std::vector<std::int32_t> Values(const Row &row, const Question &question, std::int32_t given);

} // namespace Misconception
