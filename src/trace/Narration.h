#pragma once

#include "StepValues.h"

#include "TranslateMark.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The teaching view's narrator: one short Slovak sentence for each step, saying with the step's
// own values what the red line just did or decided. One table, keyed by line and outcome; each
// front end translates the sentence (context "Narrator") and puts in the values.
namespace Narration {

// A value a sentence names.
enum class Value {
    I,            // i after the step
    IBefore,      // i before it: the number just left behind
    N,            // n after the step
    NBefore,      // n before it
    Cifra,        // cifra after the step
    Poccif,       // poccif after the step
    PoccifBefore, // poccif before it
    Pocdel,       // pocdel after the step
    IModCifra,    // i mod cifra, the remainder line 7 tests
};

struct Sentence {
    Listing::Line line;
    Outcome outcome;
    const char *text; // source text, translated in the "Narrator" context; %1, %2, ... the values in order
    std::array<Value, 4> values;
    int valueCount;
};

// Marked for Qt's translation tools; a front end translates them when it speaks.
constexpr std::array<Sentence, 16> kSentences = {{
    {Listing::OuterLoop,
     Outcome::FirstNumber,
     QT_TRANSLATE_NOOP("Narrator", "i = %1: prvý prechod cyklu for"),
     {Value::I},
     1},
    {Listing::OuterLoop,
     Outcome::NextNumber,
     QT_TRANSLATE_NOOP("Narrator", "i = %1: ďalší prechod cyklu for"),
     {Value::I},
     1},
    {Listing::OuterLoop,
     Outcome::NextNotListed,
     QT_TRANSLATE_NOOP("Narrator", "poccif = %1 ≠ pocdel = %2: %3 sa do zoznamu nepridá; i = %4"),
     {Value::Poccif, Value::Pocdel, Value::IBefore, Value::I},
     4},
    {Listing::Init,
     Outcome::Assigned,
     QT_TRANSLATE_NOOP("Narrator", "poccif = 0, pocdel = 0, n = i = %1"),
     {Value::N},
     1},
    {Listing::InnerTest,
     Outcome::LoopGoesOn,
     QT_TRANSLATE_NOOP("Narrator", "n = %1 > 0: cyklus pokračuje"),
     {Value::N},
     1},
    {Listing::Digit,
     Outcome::Assigned,
     QT_TRANSLATE_NOOP("Narrator", "cifra = %1 mod 10 = %2"),
     {Value::N, Value::Cifra},
     2},
    {Listing::Shift,
     Outcome::Assigned,
     QT_TRANSLATE_NOOP("Narrator", "n = %1 div 10 = %2"),
     {Value::NBefore, Value::N},
     2},
    {Listing::CountDigit,
     Outcome::Assigned,
     QT_TRANSLATE_NOOP("Narrator", "poccif = %1 + 1 = %2"),
     {Value::PoccifBefore, Value::Poccif},
     2},
    {Listing::CountDivisor,
     Outcome::Divides,
     QT_TRANSLATE_NOOP("Narrator", "%1 mod %2 = 0, cifra delí i: pocdel = %3"),
     {Value::I, Value::Cifra, Value::Pocdel},
     3},
    {Listing::CountDivisor,
     Outcome::ZeroDigit,
     QT_TRANSLATE_NOOP("Narrator", "cifra = 0 sa preskočí, nulou sa nedelí: pocdel = %1 sa nemení"),
     {Value::Pocdel},
     1},
    {Listing::CountDivisor,
     Outcome::NotDivides,
     QT_TRANSLATE_NOOP("Narrator", "%1 mod %2 = %3, cifra nedelí i: pocdel = %4 sa nemení"),
     {Value::I, Value::Cifra, Value::IModCifra, Value::Pocdel},
     4},
    {Listing::InnerEnd, Outcome::LoopEnds, QT_TRANSLATE_NOOP("Narrator", "n = 0: cyklus končí"), {}, 0},
    {Listing::Result,
     Outcome::Listed,
     QT_TRANSLATE_NOOP("Narrator", "poccif = pocdel = %1: %2 sa pridá do zoznamu"),
     {Value::Poccif, Value::I},
     2},
    {Listing::OuterEnd,
     Outcome::Finished,
     QT_TRANSLATE_NOOP("Narrator", "i = %1 bolo posledné: program skončil"),
     {Value::I},
     1},
    {Listing::OuterEnd,
     Outcome::FinishedNotListed,
     QT_TRANSLATE_NOOP("Narrator", "poccif = %1 ≠ pocdel = %2: %3 sa do zoznamu nepridá; program skončil"),
     {Value::Poccif, Value::Pocdel, Value::I},
     3},
    {Listing::OuterEnd,
     Outcome::NoNumbers,
     QT_TRANSLATE_NOOP("Narrator", "cyklus for sa nevykoná ani raz: program skončil"),
     {},
     0},
}};

// The status line while a stop waits for the inner loop's next test.
constexpr const char *kStopping
    = QT_TRANSLATE_NOOP("Narrator", "STOP: program sa ukončí pri ďalšom teste cyklu while (riadok 3)");
// The status line at a hold on a breakpoint: %1 the line, %2 what it did.
constexpr const char *kAtBreakpoint = QT_TRANSLATE_NOOP("Narrator", "Bod prerušenia, riadok %1 – %2");

// The re-read key: the state shown, said again whole. %1 the step counter, %2 the number of the
// step's line, %3 its code, %4 the variables (VariablesSaid), %5 the narrator's sentence.
constexpr const char *kReread = QT_TRANSLATE_NOOP("Narrator", "%1. Riadok %2: %3. %4. %5");
// The re-read key before a run's first step.
constexpr const char *kNothingShown = QT_TRANSLATE_NOOP("Narrator", "Program ešte neurobil žiadny krok");

// The variables a step leaves, as the re-read key says them, in the listing's names and the
// variables panel's order: "i = 24, n = 2, cifra = 4, poccif = 1, pocdel = 1". Those the run has
// not set yet are left out.
std::string VariablesSaid(const Variables &variables);

// The sentence for a line and outcome; nullptr when the table has none.
const Sentence *Find(Listing::Line line, Outcome outcome);

// A value of a step as a sentence names it; nothing where the step has none.
std::optional<std::int32_t> ValueOf(const StepValues &step, Value value);

// What the narrator says of a step: the sentence's source text and its values in order (nothing
// where the step has none: the front end shows a dash).
struct Told {
    const char *text;
    std::array<std::optional<std::int32_t>, 4> values;
    int valueCount;
};
// Nothing for a step the table does not know.
std::optional<Told> Tell(const StepValues &step);

} // namespace Narration
