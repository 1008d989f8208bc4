/*
 * Turns a run's sink calls into one step record per wait. Highlight and SetCell fill in the step
 * under way; Wait closes it with the values reached and opens the next from the same values. Once
 * the waits reach holdAfter_, all three return at once, so the last step stays as it was.
 */
#include "ValueTracker.h"

#include "DigitTrace.h"

void ValueTracker::Highlight(Listing::Line line)
{
    if (Still())
        return;
    lit_.Add(line);
    // Whether the number before was listed shows only in the line the run took last.
    const bool started = waits_ > 0;
    // last_ is still the step of the previous wait here, since step_ replaces it only in Wait.
    const bool listed = started && last_.line == Listing::Result;
    switch (line) {
    case Listing::OuterLoop:
        step_.line = line;
        step_.outcome = !started ? Outcome::FirstNumber : listed ? Outcome::NextNumber : Outcome::NextNotListed;
        break;
    case Listing::Init:
        step_.line = line;
        step_.outcome = Outcome::Assigned;
        Set(Variable::Poccif, current_.poccif, 0);
        Set(Variable::Pocdel, current_.pocdel, 0);
        // No cell brings n, so it is worked out here; an i not yet set counts as 0.
        Set(Variable::N, current_.n, current_.i.value_or(0));
        break;
    case Listing::InnerTest:
        step_.line = line;
        step_.outcome = Outcome::LoopGoesOn;
        break;
    case Listing::Shift:
        step_.line = line;
        step_.outcome = Outcome::Assigned;
        // An n of 507 becomes 50, then 5, then 0.
        Set(Variable::N, current_.n, current_.n.value_or(0) / 10);
        break;
    case Listing::CountDivisor:
        // Only noted here: the outcome is settled when the pocdel cell arrives, so this highlight
        // has to come before that cell.
        divides_ = true;
        break;
    case Listing::InnerEnd:
        step_.line = line;
        step_.outcome = Outcome::LoopEnds;
        break;
    case Listing::Result:
        step_.line = line;
        step_.outcome = Outcome::Listed;
        break;
    case Listing::OuterEnd:
        step_.line = line;
        step_.outcome = !started ? Outcome::NoNumbers : listed ? Outcome::Finished : Outcome::FinishedNotListed;
        break;
    case Listing::Digit:      // its value comes with the grid's cell
    case Listing::CountDigit: // the same
        break;
    }
}

void ValueTracker::SetCell(int column, std::int64_t, std::int32_t value)
{
    if (Still())
        return;
    switch (column) {
    case DigitTrace::ColumnI:
        Set(Variable::I, current_.i, value);
        break;
    case DigitTrace::ColumnCifra:
        step_.line = Listing::Digit;
        step_.outcome = Outcome::Assigned;
        Set(Variable::Cifra, current_.cifra, value);
        break;
    case DigitTrace::ColumnPoccif:
        step_.line = Listing::CountDigit;
        step_.outcome = Outcome::Assigned;
        Set(Variable::Poccif, current_.poccif, value);
        break;
    case DigitTrace::ColumnPocdel:
        // The grid shows pocdel after every digit; the program changes it only for a divisor.
        step_.line = Listing::CountDivisor;
        if (divides_) {
            step_.outcome = Outcome::Divides;
            Set(Variable::Pocdel, current_.pocdel, value);
        } else {
            // Nothing can be divided by zero, so a zero digit gets its own outcome.
            step_.outcome = current_.cifra == 0 ? Outcome::ZeroDigit : Outcome::NotDivides;
        }
        break;
    default:
        break;
    }
}

void ValueTracker::Wait()
{
    if (Still())
        return;
    step_.after = current_;
    step_.lit = lit_;
    last_ = step_;
    ++waits_;
    step_ = StepValues();
    // Each step begins with the values the one before ended with, so Set has to mark only what
    // changes in between.
    step_.before = current_;
    divides_ = false;
}
