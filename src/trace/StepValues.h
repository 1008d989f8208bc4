#pragma once

#include "TraceSink.h"

#include <cstdint>
#include <optional>

// The traced program's variables, each absent until the run first sets it.
struct Variables {
    std::optional<std::int32_t> i, n, cifra, poccif, pocdel;

    friend bool operator==(const Variables &a, const Variables &b)
    {
        return a.i == b.i && a.n == b.n && a.cifra == b.cifra && a.poccif == b.poccif && a.pocdel == b.pocdel;
    }
    friend bool operator!=(const Variables &a, const Variables &b) { return !(a == b); }
};

// A variable of the listing, as a bit of StepValues::changed.
enum class Variable : std::uint32_t { I = 1, N = 2, Cifra = 4, Poccif = 8, Pocdel = 16 };

constexpr std::uint32_t Bit(Variable variable)
{
    return std::uint32_t(variable);
}

// What a step decided, where its line decides anything. The program shows some decisions on
// another line than the one that takes them: a digit that does not count leaves line 6 red, the
// loop's last test shows line 8, and a number left out of the list shows no line 9 at all, so
// its test is told with the step that follows (line 1 of the next number, or line 10).
enum class Outcome {
    Assigned,          // lines 2, 4, 5, 6: an assignment, nothing decided
    FirstNumber,       // line 1: i := 1, the first pass of the for loop
    NextNumber,        // line 1: the next i, after the number before was listed
    NextNotListed,     // line 1: the next i, after the number before was left out
    LoopGoesOn,        // line 3: n > 0
    Divides,           // line 7: a digit that divides i
    ZeroDigit,         // line 7: the digit 0, skipped (line 6 stays red)
    NotDivides,        // line 7: a digit that does not divide i (line 6 stays red)
    LoopEnds,          // line 8: n = 0 ended the while loop
    Listed,            // line 9: poccif = pocdel, i joins the list
    Finished,          // line 10: the for loop ended, its last number listed
    FinishedNotListed, // line 10: the for loop ended, its last number left out
    NoNumbers,         // line 10: the for loop had nothing to do (n < 1)
};

// The program at one step: its variables before and after the step, which of them the step set,
// the line whose action the step shows, what it decided, and the listing lines red meanwhile.
struct StepValues {
    Variables before, after;
    std::uint32_t changed = 0; // Bit(Variable) of each variable the step assigned
    Listing::Line line = Listing::OuterLoop;
    Outcome outcome = Outcome::Assigned;
    Listing::LineSet lit; // the listing lines red meanwhile

    bool Changed(Variable variable) const { return (changed & Bit(variable)) != 0; }
    friend bool operator==(const StepValues &a, const StepValues &b)
    {
        return a.before == b.before && a.after == b.after && a.changed == b.changed && a.line == b.line
            && a.outcome == b.outcome && a.lit == b.lit;
    }
    friend bool operator!=(const StepValues &a, const StepValues &b) { return !(a == b); }
};
