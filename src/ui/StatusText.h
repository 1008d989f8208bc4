#pragma once

#include "RunState.h"

#include <QString>

// The status line and the step counter in words: the run's state says what they tell, these say it
// in the window's language.
namespace StatusText {

// "Krok 12 z 282", or "Krok 12" while the run's total is not counted yet.
QString Step(const RunState &state, std::int64_t step);
// The status line: a note on the question, then the step, the narrator's sentence or the stop message.
QString Line(const RunState &state, bool teaching);
// The teaching view's step counter: "Krok 162 z 282 – pozastavené", "Krok 12 z 282 (späť)".
QString Counter(const RunState &state);
// What a screen reader is told on its own (RunState::Announce): the status line, and with a
// question or its hint the question itself. Empty for none.
QString Announcement(const RunState &state, bool teaching, RunState::Announcement said);
// The re-read key: the step counter, the step's line with its code, the variables and the
// narrator's sentence on the step shown, and the question while one is asked.
QString Reread(const RunState &state);

} // namespace StatusText
