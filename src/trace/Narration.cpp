/*
 * Puts a step into words: Tell finds the sentence for the step's line and outcome through Find,
 * then fills in its values through ValueOf. The text is returned untranslated with its values
 * apart, while VariablesSaid builds a finished string on its own.
 */
#include "Narration.h"

#include <utility>

namespace Narration {

std::optional<std::int32_t> ValueOf(const StepValues &step, Value value)
{
    const Variables &a = step.after;
    switch (value) {
    case Value::I:
        return a.i;
    case Value::IBefore:
        return step.before.i;
    case Value::N:
        return a.n;
    case Value::NBefore:
        return step.before.n;
    case Value::Cifra:
        return a.cifra;
    case Value::Poccif:
        return a.poccif;
    case Value::PoccifBefore:
        return step.before.poccif;
    case Value::Pocdel:
        return a.pocdel;
    case Value::IModCifra:
        // Both must be set and cifra not 0, as a remainder by 0 is undefined; i = 23 with cifra =
        // 4 gives 3.
        if (a.i && a.cifra && *a.cifra != 0)
            return *a.i % *a.cifra;
        return std::nullopt;
    }
    return std::nullopt;
}

// The first match wins, so a second row with the same line and outcome would never be found.
const Sentence *Find(Listing::Line line, Outcome outcome)
{
    for (const Sentence &sentence : kSentences) {
        if (sentence.line == line && sentence.outcome == outcome)
            return &sentence;
    }
    return nullptr;
}

std::string VariablesSaid(const Variables &variables)
{
    const std::pair<const char *, const std::optional<std::int32_t> &> named[] = {
        {"i", variables.i},           {"n", variables.n},           {"cifra", variables.cifra},
        {"poccif", variables.poccif}, {"pocdel", variables.pocdel},
    };
    std::string said;
    for (const auto &[name, value] : named) {
        if (!value)
            continue;
        // Tests the text so far, not the position, so unset variables leave no stray comma.
        if (!said.empty())
            said += ", ";
        said += name;
        said += " = ";
        said += std::to_string(*value);
    }
    return said;
}

std::optional<Told> Tell(const StepValues &step)
{
    const Sentence *sentence = Find(step.line, step.outcome);
    if (!sentence)
        return std::nullopt;
    Told told{sentence->text, {}, sentence->valueCount};
    // valueCount must not pass 4, the size of both arrays; slots beyond it stay empty.
    for (int k = 0; k < sentence->valueCount; ++k)
        told.values[std::size_t(k)] = ValueOf(step, sentence->values[std::size_t(k)]);
    return told;
}

} // namespace Narration
