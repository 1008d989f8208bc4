#include "QuestionWording.h"

#include "Misconception.h"

namespace QuestionWording {

namespace {

constexpr const char *kQuestions = "Questions";

Told Said(const char *text, std::vector<Value> values = {})
{
    return Told{kQuestions, text, std::move(values)};
}

Value Number(std::int32_t value)
{
    return Value{Value::Kind::Number, value};
}

const Value kYes{Value::Kind::YesLetter};
const Value kNo{Value::Kind::NoLetter};

} // namespace

Told Asked(const Question &question)
{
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
        if (!before.i)
            return Said(QT_TRANSLATE_NOOP("Questions", "Ktorý riadok sa vykoná ďalej? (klik alebo číslica)"));
        return Said(QT_TRANSLATE_NOOP("Questions", "i = %1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)"),
                    {Value::Of(before.i)});
    }
    return Said("");
}

Told Did(const Question &question)
{
    const Value answer = Number(question.answer);
    switch (question.line) {
    case Listing::OuterLoop:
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
        return Said(QT_TRANSLATE_NOOP("Questions", "ďalej riadok %1"), {answer});
    case Listing::Result:
        return Said(question.answer ? QT_TRANSLATE_NOOP("Questions", "%1 sa pridá do zoznamu")
                                    : QT_TRANSLATE_NOOP("Questions", "%1 sa do zoznamu nepridá"),
                    {Value::Of(question.step.before.i)});
    }
    return Said("");
}

Verdict Feedback(const RunState::Feedback &feedback)
{
    using How = RunState::Feedback::How;
    Verdict verdict{Said(""), Did(feedback.question), std::nullopt};
    switch (feedback.how) {
    case How::Right:
        verdict.how = Said(QT_TRANSLATE_NOOP("Questions", "Správne: %1"));
        break;
    case How::Wrong:
        verdict.how = Said(QT_TRANSLATE_NOOP("Questions", "Nesprávne: %1"));
        // An answer that betrays a known confusion is told why it is wrong.
        if (const Misconception::Row *row
            = feedback.given ? Misconception::Of(feedback.question, *feedback.given) : nullptr) {
            Told why{"Misconceptions", row->text};
            for (std::int32_t value : Misconception::Values(*row, feedback.question, *feedback.given))
                why.values.push_back(Number(value));
            verdict.why = std::move(why);
        }
        break;
    case How::Skipped:
        verdict.how = Said(QT_TRANSLATE_NOOP("Questions", "Vynechaná: %1"));
        break;
    }
    return verdict;
}

Told Refused(const Question &question, Question::Judgement judgement)
{
    if (judgement == Question::Judgement::Empty) {
        if (question.kind == Question::Kind::YesNo)
            return Said(QT_TRANSLATE_NOOP("Questions", "Odpovedz %1 (áno) alebo %2 (nie), Esc preskočí"), {kYes, kNo});
        return Said(QT_TRANSLATE_NOOP("Questions", "Napíš číslo a stlač Enter, Esc preskočí"));
    }
    if (judgement == Question::Judgement::NotDigits)
        return Said(QT_TRANSLATE_NOOP("Questions", "Čítajú sa len číslice 0 až 9"));
    switch (question.kind) {
    case Question::Kind::YesNo:
        return Said(QT_TRANSLATE_NOOP("Questions", "Len %1 (áno) alebo %2 (nie)"), {kYes, kNo});
    case Question::Kind::NextLine:
        return Said(QT_TRANSLATE_NOOP("Questions", "Riadky sú 1 až 10 (0 je riadok 10)"));
    case Question::Kind::Number:
        break;
    }
    if (question.line == Listing::Digit)
        return Said(QT_TRANSLATE_NOOP("Questions", "Cifra je 0 až 9"));
    if (question.line == Listing::CountDigit || question.line == Listing::CountDivisor)
        return Said(QT_TRANSLATE_NOOP("Questions", "Číslo má najviac 10 cifier: 0 až 10"));
    return Said(QT_TRANSLATE_NOOP("Questions", "Len číslice, najviac 2147483647"));
}

std::vector<Told> Score(const ::Score &score)
{
    std::vector<Told> parts{
        Said(QT_TRANSLATE_NOOP("Questions", "Správne %1 z %2"), {Number(score.right), Number(score.asked)})};
    if (score.skipped > 0) {
        // Slovak counts: 1 vynechaná, 2 to 4 vynechané, 5 and more vynechaných.
        const char *skipped = score.skipped == 1 ? QT_TRANSLATE_NOOP("Questions", "%1 vynechaná")
            : score.skipped <= 4                 ? QT_TRANSLATE_NOOP("Questions", "%1 vynechané")
                                                 : QT_TRANSLATE_NOOP("Questions", "%1 vynechaných");
        parts.push_back(Said(skipped, {Number(score.skipped)}));
    }
    return parts;
}

Question::Letters LettersFrom(std::string_view yes, std::string_view no)
{
    // One ASCII letter each; a catalogue that gives anything else keeps the Slovak ones.
    const auto letter = [](std::string_view text, const MarkedLetter &marked) {
        const bool one = text.size() == 1 && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
        return one ? text[0] : marked.source[0];
    };
    return {letter(yes, kYesLetter), letter(no, kNoLetter)};
}

} // namespace QuestionWording
