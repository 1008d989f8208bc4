/*
 * Turns a question, an answer or a whole run into Told records: a Slovak source text, its
 * catalogue context and the values for %1, %2 and so on. Nothing is translated or joined here, and
 * no state is kept between calls, so a front end can ask for the same wording again at any time.
 * Asked words a question; Did and Because word its outcome and reason, and Feedback puts them
 * together with Given into a verdict. Summary and Entry work from the run's log instead. Most
 * functions test the question's kind or its flags before they switch on the line, because one line
 * can be asked about in several ways.
 */
#include "QuestionWording.h"

#include "Misconception.h"

#include <array>

namespace QuestionWording {

namespace {

// The context that Said gives to every text. It has to be the same string as in the
// QT_TRANSLATE_NOOP marks below, since a catalogue looks a text up by context and source together.
constexpr const char *kQuestions = "Questions";

// Formulas such as "i = %1" are passed without a translation mark, as they hold only the listing's
// names and signs. The values fill the placeholders by position: the first is %1, the second %2.
Told Said(const char *text, std::vector<Value> values = {})
{
    // Told keeps the pointer, not a copy of the text, so what is passed must outlive it. The
    // callers here pass string literals, which do.
    return Told{kQuestions, text, std::move(values)};
}

// For a number that is surely there. A variable that may not be set yet goes through Value::Of
// instead, which turns an empty one into Missing.
Value Number(std::int32_t value)
{
    return Value{Value::Kind::Number, value};
}

// These two carry no letter, only which one is meant; the letter itself depends on the front end's
// language.
const Value kYes{Value::Kind::YesLetter};
const Value kNo{Value::Kind::NoLetter};

} // namespace

namespace {

// The question at the harder level: the same question, without the values it is worked out from.
Told AskedWithoutValues(const Question &question)
{
    // Goes by the line alone, so the caller must have dealt with row, next-listed and exercise
    // questions first.
    switch (question.line) {
    case Listing::OuterLoop:
        // An empty i means that the loop has not begun, so the question is how it starts and not
        // how it goes on. In both wordings 0 stands for a loop that gives no further number.
        if (!question.step.before.i)
            return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 1: s akým i začne cyklus for? (0, ak sa nezačne)"));
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 1: s akým i pokračuje cyklus for? (0, ak skončí)"));
    case Listing::Init:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 2: akú hodnotu dostane n?"));
    case Listing::InnerTest:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 3: platí n > 0?"));
    case Listing::Digit:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 4: aká bude cifra?"));
    case Listing::Shift:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 5: aké bude n?"));
    case Listing::CountDigit:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 6: aké bude poccif?"));
    case Listing::CountDivisor:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 7: aké bude pocdel?"));
    case Listing::Result:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 9: pridá sa i do zoznamu?"));
    case Listing::InnerEnd:
    case Listing::OuterEnd:
        break;
    }
    // Shared by the two end lines, where the answer is a line number and no value is named.
    return Said(QT_TRANSLATE_NOOP("Questions", "Ktorý riadok sa vykoná ďalej? (klik alebo číslica)"));
}

// The exercise's question: the learner fills in the cell the step writes, read off the grid, or
// picks the line that comes next after line 8.
std::optional<Told> AskedInExercise(const Question &question)
{
    // An empty result tells Asked to go on to the ordinary wordings. It is also given, through the
    // default below, for lines at which the exercise has no wording of its own.
    if (!question.exercise)
        return std::nullopt;
    const Variables &before = question.step.before;
    switch (question.line) {
    case Listing::OuterLoop:
        if (!before.i)
            return Said(
                QT_TRANSLATE_NOOP("Questions", "Riadok 1: aké i zapíšeš do tabuľky? (0, ak sa cyklus for nezačne)"));
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 1: aké i zapíšeš do tabuľky? (0, ak cyklus for skončí)"));
    case Listing::Digit:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 4: akú cifru zapíšeš do tabuľky?"));
    case Listing::CountDigit:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 6: aké poccif zapíšeš do tabuľky?"));
    case Listing::CountDivisor:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 7: aké pocdel zapíšeš do tabuľky?"));
    case Listing::Result:
        // The one exercise wording that depends on the level: the basic one shows both counts to
        // compare, the harder one leaves them to be read off the grid. The cell questions above
        // are the same at both levels.
        if (question.level == QuestionLevel::Harder)
            return Said(
                QT_TRANSLATE_NOOP("Questions", "Po riadku 8: ktorý riadok sa vykoná ďalej? (klik alebo číslica)"));
        return Said(QT_TRANSLATE_NOOP("Questions",
                                      "poccif = %1, pocdel = %2. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)"),
                    {Value::Of(before.poccif), Value::Of(before.pocdel)});
    default:
        return std::nullopt; // the branch after line 2 or 7 asks as line 8's question does
    }
}

} // namespace

// The order of the tests decides the wording: next listed number, whole row, exercise, harder
// level, and last the basic level. The first two return before the level is looked at, so they
// read the same at either level.
Told Asked(const Question &question)
{
    if (question.nextListed)
        return Said(QT_TRANSLATE_NOOP("Questions", "Ktoré číslo sa najbližšie pridá do zoznamu? (0, ak už žiadne)"));
    // Has to come before anything that switches on the line, since those wordings ask for one
    // value and this question wants three.
    if (question.kind == Question::Kind::Row)
        return Said(QT_TRANSLATE_NOOP("Questions",
                                      "Riadok 4: čo bude v tomto riadku tabuľky po riadku 7? Napíš cifra, poccif a "
                                      "pocdel, oddelené medzerou"));
    if (std::optional<Told> exercise = AskedInExercise(question))
        return *exercise;
    if (question.level == QuestionLevel::Harder)
        return AskedWithoutValues(question);
    const Variables &before = question.step.before;
    switch (question.line) {
    case Listing::OuterLoop:
        if (!before.i)
            return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 1: s akým i začne cyklus for? (0, ak sa nezačne)"));
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 1: i = %1. S akým i pokračuje cyklus for? (0, ak skončí)"),
                    {Value::Of(before.i)});
    case Listing::Init:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 2: i = %1. Akú hodnotu dostane n?"), {Value::Of(before.i)});
    case Listing::InnerTest:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 3: n = %1. Platí n > 0?"), {Value::Of(before.n)});
    case Listing::Digit:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 4: n = %1. Aká bude cifra?"), {Value::Of(before.n)});
    case Listing::Shift:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 5: n = %1. Aké bude n?"), {Value::Of(before.n)});
    case Listing::CountDigit:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 6: poccif = %1. Aké bude poccif?"),
                    {Value::Of(before.poccif)});
    // All three values that the line's test and sum need are shown: i = 12, cifra = 2, pocdel = 0
    // lets the learner work out 12 mod 2 = 0 and so 1.
    case Listing::CountDivisor:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 7: i = %1, cifra = %2, pocdel = %3. Aké bude pocdel?"),
                    {Value::Of(before.i), Value::Of(before.cifra), Value::Of(before.pocdel)});
    case Listing::InnerEnd:
        return Said(QT_TRANSLATE_NOOP("Questions", "n = %1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)"),
                    {Value::Of(before.n)});
    case Listing::Result:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadok 9: poccif = %1, pocdel = %2. Pridá sa %3 do zoznamu?"),
                    {Value::Of(before.poccif), Value::Of(before.pocdel), Value::Of(before.i)});
    case Listing::OuterEnd:
        // i is still empty here when the for loop had no number at all; the question then leaves
        // the value out rather than show a dash.
        if (!before.i)
            return Said(QT_TRANSLATE_NOOP("Questions", "Ktorý riadok sa vykoná ďalej? (klik alebo číslica)"));
        return Said(QT_TRANSLATE_NOOP("Questions", "i = %1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)"),
                    {Value::Of(before.i)});
    }
    // Each of the ten lines returns above; this only gives the function a result for a value
    // outside them.
    return Said("");
}

// Worded from the stored answer and not from the variables after the step, so the same function
// serves a verdict, a log and a result file.
Told Did(const Question &question)
{
    const Value answer = Number(question.answer);
    if (question.kind == Question::Kind::NextLine)
        return Said(QT_TRANSLATE_NOOP("Questions", "ďalej riadok %1"), {answer});
    if (question.nextListed)
        return question.answer ? Said(QT_TRANSLATE_NOOP("Questions", "najbližšie sa pridá %1"), {answer})
                               : Said(QT_TRANSLATE_NOOP("Questions", "už sa nepridá žiadne číslo"));
    // A row's answer packs three cells into one integer, so it must be taken apart before it is
    // shown.
    if (question.kind == Question::Kind::Row) {
        const Question::RowCells cells = Question::CellsOf(question.answer);
        return Said("cifra = %1, poccif = %2, pocdel = %3",
                    {Number(cells.cifra), Number(cells.poccif), Number(cells.pocdel)});
    }
    switch (question.line) {
    case Listing::OuterLoop:
        // The loop counts from 1, so 0 is free to mean that no number is left.
        if (question.answer == 0)
            return Said(QT_TRANSLATE_NOOP("Questions", "cyklus for skončil"));
        return Said("i = %1", {answer});
    case Listing::Init:
    case Listing::Shift:
        return Said("n = %1", {answer});
    case Listing::InnerTest:
        return Said(question.answer ? QT_TRANSLATE_NOOP("Questions", "n > 0 platí")
                                    : QT_TRANSLATE_NOOP("Questions", "n > 0 neplatí"));
    case Listing::Digit:
        return Said("cifra = %1", {answer});
    case Listing::CountDigit:
        return Said("poccif = %1", {answer});
    case Listing::CountDivisor:
        return Said("pocdel = %1", {answer});
    case Listing::InnerEnd:
    case Listing::OuterEnd:
        break; // asked as the line next, above
    // The answer is just yes or no here, so the number that the sentence names has to come from i
    // before the step.
    case Listing::Result:
        return Said(question.answer ? QT_TRANSLATE_NOOP("Questions", "%1 sa pridá do zoznamu")
                                    : QT_TRANSLATE_NOOP("Questions", "%1 sa do zoznamu nepridá"),
                    {Value::Of(question.step.before.i)});
    }
    return Said("");
}

// Puts the values from before the step into the line's rule, with the answer as the result. The
// branches follow the same order as in Did: the kinds that span several lines first, then the
// single line.
Told Because(const Question &question)
{
    const Variables &before = question.step.before;
    const Variables &after = question.step.after;
    const Value answer = Number(question.answer);
    if (question.kind == Question::Kind::Row) {
        const Question::RowCells cells = Question::CellsOf(question.answer);
        // A digit of 0 needs its own sentence, and this return also keeps the remainder below from
        // dividing by zero. For i = 10 and n = 10 it reads: cifra 0, poccif 0 + 1 = 1, pocdel
        // stays 0.
        if (cells.cifra == 0)
            return Said(QT_TRANSLATE_NOOP("Questions",
                                          "cifra := %1 mod 10 = 0, poccif := %2 + 1 = %3 a cifra 0 pocdel nezväčší: "
                                          "pocdel = %4"),
                        {Value::Of(before.n), Value::Of(before.poccif), Number(cells.poccif), Number(cells.pocdel)});
        // For i = 24 and n = 24 with both counts at 0: the digit is 4, poccif becomes 1, 24 mod 4
        // = 0 and pocdel becomes 1. The digit fills %2, which the text uses twice, so seven values
        // serve eight places.
        const std::int32_t i = before.i.value_or(0);
        return Said(
            QT_TRANSLATE_NOOP("Questions",
                              "cifra := %1 mod 10 = %2, poccif := %3 + 1 = %4 a %5 mod %2 = %6, a tak pocdel = %7"),
            {Value::Of(before.n), Number(cells.cifra), Value::Of(before.poccif), Number(cells.poccif), Number(i),
             Number(i % cells.cifra), Number(cells.pocdel)});
    }
    // The search begins at the current i itself, so the wording depends on how far the answer lies
    // from it: none found, i itself, the very next number, or further on.
    if (question.nextListed) {
        const Value from = Value::Of(before.i);
        if (question.answer == 0)
            return Said(
                QT_TRANSLATE_NOOP("Questions", "žiadne číslo od %1 po %2 nie je deliteľné každou svojou cifrou"),
                {from, Number(question.last)});
        // For example at i = 15: 15 mod 1 and 15 mod 5 are both 0, so 15 is its own answer and no
        // number was passed over.
        if (before.i && question.answer == *before.i)
            return Said(QT_TRANSLATE_NOOP("Questions", "%1 je deliteľné každou svojou cifrou"), {answer});
        // A step of one gets its own sentence, as the general one would name a range from 14 to
        // 14. At i = 14 the answer is 15.
        if (before.i && question.answer == *before.i + 1)
            return Said(QT_TRANSLATE_NOOP("Questions", "%1 nie je deliteľné každou svojou cifrou, %2 áno"),
                        {from, answer});
        // The range ends one before the answer, at the last number that failed. At i = 13 the
        // answer is 15, so the sentence rules out 13 to 14.
        return Said(QT_TRANSLATE_NOOP("Questions", "čísla od %1 po %2 nie sú deliteľné každou svojou cifrou, %3 áno"),
                    {from, Number(question.answer - 1), answer});
    }
    switch (question.line) {
    case Listing::OuterLoop:
        // 0 has two reasons: with an i the loop has used up its numbers, without one it had none
        // to begin with.
        if (question.answer == 0)
            return before.i ? Said(QT_TRANSLATE_NOOP("Questions", "cyklus for prešiel všetky čísla, %1 bolo posledné"),
                                   {Value::Of(before.i)})
                            : Said(QT_TRANSLATE_NOOP("Questions", "cyklus for nemá ani jedno číslo"));
        return before.i
            ? Said(QT_TRANSLATE_NOOP("Questions", "po i = %1 nasleduje i = %2"), {Value::Of(before.i), answer})
            : Said(QT_TRANSLATE_NOOP("Questions", "cyklus for začína od i = 1"));
    case Listing::Init:
        return Said("n := i = %1", {answer});
    // The false case can name 0 outright: n starts as i, which is at least 1, and is only ever
    // divided by 10, so it never falls below 0.
    case Listing::InnerTest:
        return question.answer ? Said(QT_TRANSLATE_NOOP("Questions", "n = %1 je väčšie ako 0"), {Value::Of(before.n)})
                               : Said(QT_TRANSLATE_NOOP("Questions", "n = 0 nie je väčšie ako 0"));
    case Listing::Digit:
        return Said("cifra := n mod 10 = %1 mod 10 = %2", {Value::Of(before.n), answer});
    case Listing::Shift:
        return Said("n := n div 10 = %1 div 10 = %2", {Value::Of(before.n), answer});
    case Listing::CountDigit:
        return Said("poccif := poccif + 1 = %1 + 1 = %2", {Value::Of(before.poccif), answer});
    case Listing::CountDivisor: {
        // A missing digit is treated as 0, which leads to the return below and never to a
        // division.
        const std::int32_t digit = before.cifra.value_or(0);
        if (digit == 0)
            return Said(QT_TRANSLATE_NOOP("Questions", "cifra = 0, test cifra<>0 neplatí a pocdel ostáva %1"),
                        {answer});
        // The digit is not 0 from here on, so the remainder is defined. For i = 13 and digit 3 it
        // is 1, and pocdel stays; for i = 12 and digit 2 it is 0, and pocdel grows by one.
        const std::int32_t rest = before.i.value_or(0) % digit;
        if (rest == 0)
            return Said(QT_TRANSLATE_NOOP("Questions", "%1 mod %2 = 0, a tak pocdel := %3 + 1 = %4"),
                        {Value::Of(before.i), Number(digit), Value::Of(before.pocdel), answer});
        return Said(QT_TRANSLATE_NOOP("Questions", "%1 mod %2 = %3, nie 0, a tak pocdel ostáva %4"),
                    {Value::Of(before.i), Number(digit), Number(rest), answer});
    }
    case Listing::InnerEnd:
        // The answer is a line number, compared with the line of the while test; any other answer
        // is explained as the end of that loop.
        if (question.answer == Listing::InnerTest)
            return Said(QT_TRANSLATE_NOOP("Questions", "n = %1 > 0: test cyklu while na riadku 3 platí"),
                        {Value::Of(after.n)});
        return Said(QT_TRANSLATE_NOOP("Questions", "n = 0, test n > 0 neplatí a cyklus while končí riadkom 8"));
    case Listing::Result:
        // The exercise asks line 9's test as the line next: 9, or 1 or 10 for a number left out.
        if (question.kind == Question::Kind::NextLine && question.answer != Listing::Result)
            return question.answer == Listing::OuterLoop
                ? Said(QT_TRANSLATE_NOOP("Questions",
                                         "poccif = %1 a pocdel = %2 sa nerovnajú, %3 sa nepridá a cyklus for "
                                         "pokračuje riadkom 1"),
                       {Value::Of(before.poccif), Value::Of(before.pocdel), Value::Of(before.i)})
                : Said(QT_TRANSLATE_NOOP("Questions",
                                         "poccif = %1 a pocdel = %2 sa nerovnajú, %3 sa nepridá a bolo posledné: "
                                         "cyklus for končí riadkom 10"),
                       {Value::Of(before.poccif), Value::Of(before.pocdel), Value::Of(before.i)});
        // Reached by the yes or no question and also by the exercise's answer 9, since both are
        // nonzero when the number is added. The counts are equal then, so one value stands for
        // both: for i = 12 it is 2.
        return question.answer ? Said(QT_TRANSLATE_NOOP("Questions", "poccif = pocdel = %1: každá cifra delí %2"),
                                      {Value::Of(before.poccif), Value::Of(before.i)})
                               : Said(QT_TRANSLATE_NOOP("Questions", "poccif = %1 a pocdel = %2 sa nerovnajú"),
                                      {Value::Of(before.poccif), Value::Of(before.pocdel)});
    case Listing::OuterEnd:
        if (question.answer == Listing::OuterLoop)
            return Said(QT_TRANSLATE_NOOP("Questions", "%1 nie je posledné číslo, cyklus for pokračuje riadkom 1"),
                        {Value::Of(before.i)});
        return before.i
            ? Said(QT_TRANSLATE_NOOP("Questions", "%1 je posledné číslo, cyklus for končí riadkom 10"),
                   {Value::Of(before.i)})
            : Said(QT_TRANSLATE_NOOP("Questions", "cyklus for nemá ani jedno číslo, a tak končí riadkom 10"));
    }
    return Said("");
}

// Reads neither the answer nor the variables, only which question it is, so a hint cannot give the
// result away.
Told Hint(const Question &question)
{
    if (question.kind == Question::Kind::Row)
        return Said(QT_TRANSLATE_NOOP("Questions",
                                      "✗ Skús ešte raz: riadok 4 dá poslednú cifru n, riadok 6 pridá k poccif 1 a "
                                      "riadok 7 pridá k pocdel 1, len ak cifra delí i."));
    if (question.nextListed)
        return Said(QT_TRANSLATE_NOOP(
            "Questions", "✗ Skús ešte raz: od i hľadaj číslo, ktoré delí každá jeho cifra (0 nedelí nič)."));
    switch (question.line) {
    case Listing::OuterLoop:
        return Said(
            QT_TRANSLATE_NOOP("Questions", "✗ Skús ešte raz: cyklus for berie i = 1, 2, 3, … až po zadané číslo."));
    case Listing::Init:
        return Said(QT_TRANSLATE_NOOP("Questions", "✗ Skús ešte raz: n := i, n dostane hodnotu i."));
    case Listing::InnerTest:
        return Said(QT_TRANSLATE_NOOP("Questions", "✗ Skús ešte raz: porovnaj n s nulou."));
    case Listing::Digit:
        return Said(QT_TRANSLATE_NOOP("Questions",
                                      "✗ Skús ešte raz: n mod 10 je zvyšok po delení desiatimi, posledná cifra n."));
    case Listing::Shift:
        return Said(
            QT_TRANSLATE_NOOP("Questions", "✗ Skús ešte raz: n div 10 je podiel bez zvyšku, n bez poslednej cifry."));
    case Listing::CountDigit:
        return Said(QT_TRANSLATE_NOOP("Questions", "✗ Skús ešte raz: inc(poccif) pridá k poccif jednotku."));
    case Listing::CountDivisor:
        return Said(QT_TRANSLATE_NOOP("Questions",
                                      "✗ Skús ešte raz: pocdel pribudne 1, len ak cifra nie je 0 a i mod cifra = 0."));
    case Listing::InnerEnd:
        return Said(
            QT_TRANSLATE_NOOP("Questions", "✗ Skús ešte raz: pred každým prechodom cyklu while sa testuje n > 0."));
    case Listing::Result:
        return Said(QT_TRANSLATE_NOOP("Questions", "✗ Skús ešte raz: i sa pridá, ak poccif = pocdel."));
    case Listing::OuterEnd:
        return Said(QT_TRANSLATE_NOOP("Questions",
                                      "✗ Skús ešte raz: cyklus for pokračuje ďalším i, kým neprejde všetky čísla."));
    }
    return Said("");
}

// Reads the number by the question's kind, as an answer is stored as one integer whatever its
// form: nonzero is yes, a row is unpacked into three numbers, and the rest is shown as it is.
Told Given(const Question &question, std::int32_t given)
{
    if (question.kind == Question::Kind::YesNo)
        return Said("%1", {given ? kYes : kNo});
    if (question.kind == Question::Kind::Row) {
        const Question::RowCells cells = Question::CellsOf(given);
        return Said("%1 %2 %3", {Number(cells.cifra), Number(cells.poccif), Number(cells.pocdel)});
    }
    return Said("%1", {Number(given)});
}

Verdict Feedback(const RunState::Feedback &feedback)
{
    using How = RunState::Feedback::How;
    // The parts must be pushed in the order of the placeholders in how, so a change to either has
    // to be made to both.
    const Question &question = feedback.question;
    Verdict verdict{Said(""), {}, std::nullopt};
    switch (feedback.how) {
    // A first try is recorded only when the learner needed a second one, so its presence alone
    // picks the wording.
    case How::Right:
        verdict.how = feedback.firstTry ? Said(QT_TRANSLATE_NOOP("Questions", "✓ Správne na druhý pokus: %1"))
                                        : Said(QT_TRANSLATE_NOOP("Questions", "✓ Správne: %1"));
        verdict.parts = {Did(question)};
        break;
    case How::Wrong: {
        // Each try named, so that the reason explains an answer the learner sees.
        const bool twice = feedback.firstTry.has_value();
        // A second try shifts the numbering: the answers take %1 and %2, what the step did %3 and
        // the reason %4. With one try they are %1, %2 and %3.
        verdict.how = twice
            ? Said(QT_TRANSLATE_NOOP("Questions", "✗ Tvoje odpovede: %1, potom %2. Správne: %3, lebo %4"))
            : Said(QT_TRANSLATE_NOOP("Questions", "✗ Tvoja odpoveď: %1. Správne: %2, lebo %3"));
        if (twice)
            verdict.parts.push_back(Given(question, *feedback.firstTry));
        // When no answer is stored an empty text still takes its place, or the parts after it
        // would slip into the wrong placeholders.
        verdict.parts.push_back(feedback.given ? Given(question, *feedback.given) : Said(""));
        verdict.parts.push_back(Did(question));
        verdict.parts.push_back(Because(question));
        // An answer that betrays a known confusion is told why it is wrong, with the step's values,
        // in place of the line's rule: the last one, else the first try's.
        for (const std::optional<std::int32_t> &given : {feedback.given, feedback.firstTry}) {
            // Without an answer there is nothing to look up, and the null row sends the loop on to
            // the other try.
            const Misconception::Row *row = given ? Misconception::Of(question, *given) : nullptr;
            if (!row)
                continue;
            // The row's text belongs to another catalogue context, so Told is built directly and
            // not through Said.
            Told why{"Misconceptions", row->text};
            for (std::int32_t value : Misconception::Values(*row, question, *given))
                why.values.push_back(Number(value));
            verdict.why = std::move(why);
            // The text without a reason and the removal of the last part below go together: the
            // part taken away is the one that Because gave. The first confusion found ends the
            // search, so a verdict has one explanation at most.
            verdict.how = twice ? Said(QT_TRANSLATE_NOOP("Questions", "✗ Tvoje odpovede: %1, potom %2. Správne: %3"))
                                : Said(QT_TRANSLATE_NOOP("Questions", "✗ Tvoja odpoveď: %1. Správne: %2"));
            verdict.parts.pop_back();
            break;
        }
        break;
    }
    // Names no answer, even if a first try was made before the question was skipped.
    case How::Skipped:
        verdict.how = Said(QT_TRANSLATE_NOOP("Questions", "Vynechaná. Správne: %1, lebo %2"));
        verdict.parts = {Did(question), Because(question)};
        break;
    }
    return verdict;
}

// Tests run from the general to the particular: nothing typed, then characters that cannot be
// read, and whatever remains is worded as a number out of range, by kind and then by line.
Told Refused(const Question &question, Question::Judgement judgement)
{
    if (judgement == Question::Judgement::Empty) {
        if (question.kind == Question::Kind::YesNo)
            return Said(QT_TRANSLATE_NOOP("Questions", "Odpovedz %1 (áno) alebo %2 (nie), Esc preskočí"), {kYes, kNo});
        if (question.kind == Question::Kind::Row)
            return Said(QT_TRANSLATE_NOOP("Questions", "Napíš tri čísla a stlač Enter, Esc preskočí"));
        return Said(QT_TRANSLATE_NOOP("Questions", "Napíš číslo a stlač Enter, Esc preskočí"));
    }
    // A row is three numbers in one entry, so its sentence also lists the spaces and commas that
    // may stand between them.
    if (judgement == Question::Judgement::NotDigits && question.kind == Question::Kind::Row)
        return Said(QT_TRANSLATE_NOOP("Questions", "Čítajú sa len číslice 0 až 9, medzery a čiarky"));
    if (judgement == Question::Judgement::NotDigits)
        return Said(QT_TRANSLATE_NOOP("Questions", "Čítajú sa len číslice 0 až 9"));
    switch (question.kind) {
    case Question::Kind::YesNo:
        return Said(QT_TRANSLATE_NOOP("Questions", "Len %1 (áno) alebo %2 (nie)"), {kYes, kNo});
    case Question::Kind::NextLine:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadky sú 1 až 10 (0 je riadok 10)"));
    case Question::Kind::Row:
        return Said(QT_TRANSLATE_NOOP("Questions", "Tri čísla: cifra 0 až 9, poccif a pocdel 0 až 10"));
    case Question::Kind::Number:
        break;
    }
    if (question.line == Listing::Digit)
        return Said(QT_TRANSLATE_NOOP("Questions", "Cifra je 0 až 9"));
    // Both counts go up by at most one for each digit of i, and the largest 32-bit number,
    // 2147483647, has ten digits.
    if (question.line == Listing::CountDigit || question.line == Listing::CountDivisor)
        return Said(QT_TRANSLATE_NOOP("Questions", "Číslo má najviac 10 cifier: 0 až 10"));
    return Said(QT_TRANSLATE_NOOP("Questions", "Len číslice, najviac 2147483647"));
}

// The type is written ::Score because inside this namespace the plain name means this function.
// The first part is always there; the others are left out when their count is 0.
std::vector<Told> Score(const ::Score &score)
{
    std::vector<Told> parts{
        Said(QT_TRANSLATE_NOOP("Questions", "Správne %1 z %2"), {Number(score.right), Number(score.asked)})};
    if (score.secondTry > 0)
        parts.push_back(Said(QT_TRANSLATE_NOOP("Questions", "%1 na druhý pokus"), {Number(score.secondTry)}));
    // The test for 0 matters to the choice below, where 0 would otherwise take the form for 2 to
    // 4.
    if (score.skipped > 0) {
        // Slovak counts: 1 vynechaná, 2 to 4 vynechané, 5 and more vynechaných.
        const char *skipped = score.skipped == 1 ? QT_TRANSLATE_NOOP("Questions", "%1 vynechaná")
            : score.skipped <= 4                 ? QT_TRANSLATE_NOOP("Questions", "%1 vynechané")
                                                 : QT_TRANSLATE_NOOP("Questions", "%1 vynechaných");
        parts.push_back(Said(skipped, {Number(score.skipped)}));
    }
    return parts;
}

// Counts in one pass over the log and words the result afterwards. Tries are counted and not
// questions, so a question answered wrongly twice adds two to its line.
std::vector<Told> Summary(const std::vector<RunState::Answered> &log)
{
    using How = RunState::Feedback::How;
    // Indexed by line number from 1, so there is one element more than lines and element 0 stays
    // unused.
    std::array<int, Listing::kLines + 1> wrongOnLine{};
    // Runs parallel to Misconception::kRows: element k counts how often row k showed.
    std::array<int, Misconception::kRows.size()> shown{};
    bool answered = false;
    for (const RunState::Answered &entry : log) {
        // A skipped question still counts as answered if a try came before the skip.
        answered = answered || entry.how != How::Skipped || !entry.tries.empty();
        for (std::int32_t given : entry.tries) {
            // The right answer can be among the tries, as the second after a wrong first; only the
            // wrong ones are counted.
            if (given == entry.question.answer)
                continue;
            ++wrongOnLine[std::size_t(entry.question.line)];
            // The row's distance from the start of the table is its index in shown, which holds
            // only as long as Of returns a pointer into kRows itself.
            if (const Misconception::Row *row = Misconception::Of(entry.question, given))
                ++shown[std::size_t(row - Misconception::kRows.data())];
        }
    }
    if (!answered)
        return {};
    std::size_t most = 1;
    for (std::size_t line = 2; line <= Listing::kLines; ++line) {
        if (wrongOnLine[line] > wrongOnLine[most])
            most = line;
    }
    std::vector<Told> sentences;
    // The largest count being 0 means that every line's count is 0.
    if (wrongOnLine[most] == 0)
        sentences.push_back(Said(QT_TRANSLATE_NOOP("Questions", "Ani jedna nesprávna odpoveď.")));
    else
        sentences.push_back(Said(QT_TRANSLATE_NOOP("Questions", "Najviac nesprávnych odpovedí: riadok %1 (%2×)."),
                                 {Number(std::int32_t(most)), Number(wrongOnLine[most])}));
    // Follows the table's order and not the counts, so the sentences always come in the same
    // sequence.
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (shown[k] > 0)
            sentences.push_back(Told{"Misconceptions", Misconception::kRows[k].name, {Number(shown[k])}});
    }
    return sentences;
}

// The question is worded afresh from what the log holds, including its own level, so it reads as
// it did when it was asked.
std::vector<Told> Entry(const RunState::Answered &answered)
{
    // A question of which line comes next does not name the line it is asked at; the others begin
    // with it.
    const Value step{Value::Kind::Number, answered.step};
    if (answered.question.kind == Question::Kind::NextLine)
        return {Said(QT_TRANSLATE_NOOP("Questions", "Krok %1, riadok %2:"),
                     {step, Number(std::int32_t(answered.question.line))}),
                Asked(answered.question)};
    return {Said(QT_TRANSLATE_NOOP("Questions", "Krok %1:"), {step}), Asked(answered.question)};
}

// The number of tries tells a right answer at once from one on the second try; a skipped question
// falls through to the last return.
Told Outcome(const RunState::Answered &answered)
{
    switch (answered.how) {
    case RunState::Feedback::How::Right:
        return answered.tries.size() > 1 ? Said(QT_TRANSLATE_NOOP("Questions", "správne na druhý pokus"))
                                         : Said(QT_TRANSLATE_NOOP("Questions", "správne"));
    case RunState::Feedback::How::Wrong:
        return Said(QT_TRANSLATE_NOOP("Questions", "nesprávne"));
    case RunState::Feedback::How::Skipped:
        break;
    }
    return Said(QT_TRANSLATE_NOOP("Questions", "vynechaná"));
}

// Each letter is judged by itself, so a catalogue can supply one and keep the Slovak other: "Y"
// and an empty text give Y and N.
Question::Letters LettersFrom(std::string_view yes, std::string_view no)
{
    // One ASCII letter each; a catalogue that gives anything else keeps the Slovak ones.
    const auto letter = [](std::string_view text, const MarkedLetter &marked) {
        // The size counts bytes, so an accented letter, which takes two in UTF-8, is turned down
        // here as well as a whole word.
        const bool one = text.size() == 1 && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
        return one ? text[0] : marked.source[0];
    };
    return {letter(yes, kYesLetter), letter(no, kNoLetter)};
}

} // namespace QuestionWording
