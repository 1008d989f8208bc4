#pragma once

#include "Question.h"
#include "RunState.h"
#include "TranslateMark.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The questions' words, chosen here for every front end: what is asked before a step, what the
// step did, the verdict after it, why an answer is refused and the score. Each text is a Slovak
// source with %1, %2, ... and the values to put in; a front end translates it in its context and
// fills it in. Nothing here is worded twice: the window and the page say the same.
namespace QuestionWording {

// A value a text names: a number, none yet (a dash), or the letter that answers yes or no in the
// front end's language.
struct Value {
    enum class Kind { Number, Missing, YesLetter, NoLetter };
    Kind kind = Kind::Missing;
    std::int64_t number = 0; // a step's number too, which can pass what 32 bits hold

    static Value Of(std::optional<std::int32_t> value) { return value ? Value{Kind::Number, *value} : Value{}; }
};

struct Told {
    const char *context; // the catalogue's context: "Questions" or "Misconceptions"
    const char *text;    // the Slovak source
    std::vector<Value> values = {};
};

// The question, with the values the line reads before the step.
Told Asked(const Question &question);
// What the step did, as the answer names it: "pocdel = 2", "n > 0 neplatí", "ďalej riadok 8".
Told Did(const Question &question);

// Why the step does what it does, with its values: "cifra := n mod 10 = 24 mod 10 = 4".
Told Because(const Question &question);
// The hint after a first wrong answer: the line's rule, without the value asked for.
Told Hint(const Question &question);

// The verdict after the step: how, its %1, %2, ... the parts in turn (the answer given, what the
// step did, why); a wrong answer that betrays a known confusion adds why, after a dash.
struct Verdict {
    Told how;
    std::vector<Told> parts;
    std::optional<Told> why;
};
Verdict Feedback(const RunState::Feedback &feedback);
// What joins the verdict to its why, and the score's parts, in every language.
constexpr const char *kWhySeparator = " — ";
constexpr const char *kScoreSeparator = ", ";

// Why an answer is refused (empty, not in the digits 0 to 9, or out of range): what to give instead.
Told Refused(const Question &question, Question::Judgement judgement);

// The score: "Správne 7 z 9", then the parts that follow it after a comma ("1 vynechaná").
std::vector<Told> Score(const ::Score &score);

// What the run's answers say at its end, a sentence each: the line with the most wrong answers (or
// that there was none), then each known confusion that showed and how often. Nothing when no
// question was answered.
std::vector<Told> Summary(const std::vector<RunState::Answered> &log);
// One entry of the run's log of answers, as its panel lists it: "Krok 12:" and the question as it
// was asked, which names its line ("Krok 44, riadok 8:" for which line comes next); its verdict is
// Feedback(RunState::FeedbackOf(answered)).
std::vector<Told> Entry(const RunState::Answered &answered);
// How it went, in a word: "správne", "správne na druhý pokus", "nesprávne" or "vynechaná".
Told Outcome(const RunState::Answered &answered);
// An answer as the learner gave it: the letter of yes or of no, or the number.
Told Given(const Question &question, std::int32_t given);

// What a screen reader hears after a cell of the exercise that the program wrote for the learner.
constexpr const char *kGivenCellNote = QT_TRANSLATE_NOOP("Questions", "(zapísal program)");

// What joins the summary's sentences.
constexpr const char *kSentenceSeparator = " ";

// What joins the parts of the status line and of what a screen reader is told: a question's note
// and the step, the state and the question asked.
constexpr const char *kPartSeparator = " – ";

// The letters that answer yes and no, as marked for the catalogues (context "Questions"), each with
// the note that tells it from other texts of one letter.
struct MarkedLetter {
    const char *source;
    const char *comment;
};
constexpr MarkedLetter kYesLetter = QT_TRANSLATE_NOOP3("Questions", "A", "the key that answers yes (áno)");
constexpr MarkedLetter kNoLetter = QT_TRANSLATE_NOOP3("Questions", "N", "the key that answers no (nie)");
// The letters as a catalogue translates them (UTF-8): one ASCII letter each, or the Slovak ones.
Question::Letters LettersFrom(std::string_view yes, std::string_view no);

} // namespace QuestionWording
