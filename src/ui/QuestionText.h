#pragma once

#include "Question.h"
#include "QuestionWording.h"
#include "RunState.h"

#include <QString>

// The questions' Slovak texts, with the step's own values: what is asked before a step, what the
// step did, the feedback after it and the score. Each text is marked for Qt's translation tools
// in the "Questions" context and translated where it is used.
namespace QuestionText {

// A text the core words, translated and filled in: a dash for a value not known yet.
QString Say(const QuestionWording::Told &told);
// An entry of the log of answers: "Krok 12: Riadok 7: aké bude pocdel?".
QString Entry(const RunState::Answered &answered);

// The question, with the values the line reads before the step.
QString Asked(const Question &question);
// What the step did, as the answer names it: "pocdel = 2", "n > 0 neplatí", "ďalej riadok 8".
QString Did(const Question &question);
// After the step: "✓ Správne: pocdel = 2", "✗ Tvoja odpoveď: 1. Správne: pocdel = 2, lebo …".
QString Feedback(const RunState::Feedback &feedback);
// The hint after a first wrong answer: the line's rule, and one more try.
QString Hint(const Question &question);
// The run's answers summed up at its end; empty when there were none.
QString Summary(const std::vector<RunState::Answered> &log);
// Why an answer is refused (empty, not in the digits 0 to 9, or out of range): what to give instead.
QString Refused(const Question &question, Question::Judgement judgement);
// The letters that answer yes and no in the window's language: A and N in Slovak, Y and N in English.
Question::Letters AnswerLetters();
// "Správne 7 z 9, 2 na druhý pokus, 1 vynechaná".
QString ScoreText(const Score &score);

} // namespace QuestionText
