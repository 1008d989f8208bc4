/*
 * Recognises typical mistakes in wrong answers to questions about the listing's steps. Of looks
 * through kRows for the first row that belongs to the question's line and kind and whose formula
 * in Triggers yields the given answer. Values then supplies the numbers for that row's
 * explanation. The table, Triggers and Values are tied together by the row's id, so a new id needs
 * an entry in all three.
 */
#include "Misconception.h"

namespace Misconception {

// The order matters, because the first matching row wins: for n = 24 the answer 2 is both n div 10
// and the first digit, and DivForMod takes it. The numbered places in each first message must
// agree with the order in which Values returns its numbers. QT_TRANSLATE_NOOP only marks the texts
// for translation and leaves them as they are.
const std::array<Row, 11> kRows = {{
    {Id::DivForMod, Listing::Digit, "n div 10",
     QT_TRANSLATE_NOOP("Misconceptions",
                       "cifra := n mod 10 = %1 mod 10 = %2: mod dáva zvyšok po delení, teda poslednú cifru; %3 je "
                       "n div 10"),
     QT_TRANSLATE_NOOP("Misconceptions", "Cifra zamenená s n div 10: %1×.")},
    {Id::FirstDigit, Listing::Digit, "the first digit of n",
     QT_TRANSLATE_NOOP("Misconceptions", "cifry sa berú od konca: n mod 10 = %1 je posledná cifra čísla %2, nie prvá"),
     QT_TRANSLATE_NOOP("Misconceptions", "Prvá cifra namiesto poslednej: %1×.")},
    {Id::ModForDiv, Listing::Shift, "n mod 10",
     QT_TRANSLATE_NOOP("Misconceptions", "n := n div 10 = %1 div 10 = %2: div odsekne poslednú cifru; %3 je n mod 10"),
     QT_TRANSLATE_NOOP("Misconceptions", "Nové n zamenené s n mod 10: %1×.")},
    {Id::CountedTwice, Listing::CountDigit, "poccif + 2",
     QT_TRANSLATE_NOOP("Misconceptions", "inc(poccif) pridá 1 raz: %1 + 1 = %2"),
     QT_TRANSLATE_NOOP("Misconceptions", "Cifra započítaná dvakrát: %1×.")},
    {Id::NotCounted, Listing::CountDigit, "poccif unchanged",
     QT_TRANSLATE_NOOP("Misconceptions", "inc(poccif) zväčší poccif o 1 pri každej cifre: %1 + 1 = %2"),
     QT_TRANSLATE_NOOP("Misconceptions", "Cifra nezapočítaná do poccif: %1×.")},
    {Id::ZeroDivides, Listing::CountDivisor, "pocdel + 1 for the digit 0",
     QT_TRANSLATE_NOOP("Misconceptions",
                       "cifra = 0: podmienka cifra<>0 neplatí, nulou sa nedelí, takže pocdel ostane %1"),
     QT_TRANSLATE_NOOP("Misconceptions", "Cifra 0 počítaná ako deliteľ: %1×.")},
    {Id::DividesOffByOne, Listing::CountDivisor, "pocdel one off, for a digit not 0",
     QT_TRANSLATE_NOOP("Misconceptions",
                       "pocdel sa zväčší o 1, len keď cifra delí i: %1 mod %2 = %3, takže pocdel = %4"),
     QT_TRANSLATE_NOOP("Misconceptions", "pocdel o 1 vedľa: %1×.")},
    {Id::ZeroDigitListed, Listing::Result, "yes, for a number with a digit 0",
     QT_TRANSLATE_NOOP("Misconceptions",
                       "%1 má cifru 0: tú pocdel nepočíta, preto poccif = %2 ≠ pocdel = %3 a %1 sa do zoznamu "
                       "nepridá"),
     QT_TRANSLATE_NOOP("Misconceptions", "Číslo s cifrou 0 v zozname: %1×.")},
    {Id::TestAtZero, Listing::InnerTest, "yes, at n = 0",
     QT_TRANSLATE_NOOP("Misconceptions", "n = 0: podmienka n > 0 neplatí, cyklus while končí"),
     QT_TRANSLATE_NOOP("Misconceptions", "n > 0 pri n = 0: %1×.")},
    {Id::BodyWithoutTest, Listing::InnerEnd, "line 4",
     QT_TRANSLATE_NOOP("Misconceptions",
                       "po riadku 7 sa cyklus while vráti na svoj test na riadku 3 (n > 0); až keď platí, príde "
                       "riadok 4"),
     QT_TRANSLATE_NOOP("Misconceptions", "Riadok 4 po riadku 7 bez testu cyklu while: %1×.")},
    {Id::ForAfterLast, Listing::OuterEnd, "line 1, after the last number",
     QT_TRANSLATE_NOOP("Misconceptions",
                       "i = %1 bolo posledné číslo cyklu for: ďalší prechod už nebude, ďalej riadok 10"),
     QT_TRANSLATE_NOOP("Misconceptions", "Riadok 1 po poslednom čísle: %1×.")},
}};

namespace {

// Drops last digits until one is left: 245 becomes 24, then 2.
std::int32_t FirstDigit(std::int32_t n)
{
    while (n >= 10)
        n /= 10;
    return n;
}

// Looks at the digits from the last one on: 105 gives 5, then 0, and stops there. For i = 0 the
// loop does not run and the result is false.
bool HasZeroDigit(std::int32_t i)
{
    for (; i > 0; i /= 10) {
        if (i % 10 == 0)
            return true;
    }
    return false;
}

// Tells whether the given answer is what this mistake would produce. What given means depends on
// the row: a variable's value, 1 for yes, or a line number. Of has already turned away the right
// answer, so the formulas need not exclude it. Variables without a value count as 0.
bool Triggers(Id id, const Question &question, std::int32_t given)
{
    const Variables &before = question.step.before;
    const std::int32_t n = before.n.value_or(0);
    const std::int32_t i = before.i.value_or(0);
    const std::int32_t cifra = question.step.after.cifra.value_or(0);
    switch (id) {
    case Id::DivForMod:
        return given == n / 10;
    case Id::FirstDigit:
        // With a single digit the first digit is also the last, so there is no mistake to tell
        // apart.
        return n >= 10 && given == FirstDigit(n);
    case Id::ModForDiv:
        return given == n % 10;
    case Id::CountedTwice:
        return given == question.answer + 1;
    case Id::NotCounted:
        return given == before.poccif.value_or(0);
    case Id::ZeroDivides:
        return cifra == 0 && given == before.pocdel.value_or(0) + 1;
    case Id::DividesOffByOne:
        // With a right answer of 2, both 1 and 3 match. The digit 0 is left to ZeroDivides.
        return cifra != 0 && (given == question.answer + 1 || given == question.answer - 1);
    case Id::ZeroDigitListed:
        return given == 1 && HasZeroDigit(i);
    case Id::TestAtZero:
        return given == 1 && n == 0;
    case Id::BodyWithoutTest:
        // After line 7 only: after line 2 (nothing counted yet) the loop has had no body.
        return given == Listing::Digit && before.poccif.value_or(0) > 0;
    case Id::ForAfterLast:
        return given == Listing::OuterLoop && question.answer == Listing::OuterEnd;
    }
    return false;
}

} // namespace

const Row *Of(const Question &question, std::int32_t given)
{
    // This must come first, since a mistaken formula can hit the right value: for n = 22, n div 10
    // and n mod 10 are both 2.
    if (given == question.answer)
        return nullptr;
    for (const Row &row : kRows) {
        // A row reads the answer as its line's own question does: the exercise asks line 9 for
        // the line next, where "1" is not a yes.
        if (row.line == question.line && Question::About(row.line, question.step).kind == question.kind
            && Triggers(row.id, question, given))
            return &row;
    }
    return nullptr;
}

// Gives the numbers for the row's explanation, %1 first. For DivForMod with n = 24 and the answer
// 2 they are 24, 4 and 2, which fill "24 mod 10 = 4" and name 2 as n div 10.
std::vector<std::int32_t> Values(const Row &row, const Question &question, std::int32_t given)
{
    const Variables &before = question.step.before;
    const Variables &after = question.step.after;
    const std::int32_t i = before.i.value_or(0);
    switch (row.id) {
    case Id::DivForMod:
        return {before.n.value_or(0), question.answer, given};
    case Id::FirstDigit:
        return {question.answer, before.n.value_or(0)};
    case Id::ModForDiv:
        return {before.n.value_or(0), question.answer, given};
    case Id::CountedTwice:
    case Id::NotCounted:
        return {before.poccif.value_or(0), question.answer};
    case Id::ZeroDivides:
        return {question.answer};
    case Id::DividesOffByOne: {
        const std::int32_t cifra = after.cifra.value_or(1);
        // The fallback of 1 and the test for 0 keep the remainder defined whatever question is
        // passed in. For i = 24 and cifra = 4 the list starts 24, 4, 0.
        return {i, cifra, cifra != 0 ? i % cifra : 0, question.answer};
    }
    case Id::ZeroDigitListed:
        return {i, before.poccif.value_or(0), before.pocdel.value_or(0)};
    case Id::TestAtZero:
    case Id::BodyWithoutTest:
        // These two explanations have no numbered places to fill.
        return {};
    case Id::ForAfterLast:
        return {i};
    }
    return {};
}

} // namespace Misconception
