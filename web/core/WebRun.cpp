// The web page's run: the core's algorithm and run state, driven as the desktop window drives them,
// with the page as the sink. The run is DigitTrace::Run itself; its waits sleep through Asyncify,
// which hands the browser back its thread and resumes the run where it slept.
#include "WebRun.h"
#include "Command.h"
#include "DigitTrace.h"
#include "IntegerText.h"
#include "Lesson.h"
#include "LineList.h"
#include "Narration.h"
#include "Pace.h"
#include "QuestionWording.h"
#include "RunState.h"
#include "StepCount.h"
#include "StoredLayout.h"
#include "WebText.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

// The page's side, in the module object the page hands over at start (core.ts).
// clang-format off
EM_JS(void, page_line, (int line, int red), { Module["page"].line(line, red !== 0); });
EM_JS(void, page_clear_run, (), { Module["page"].clearRun(); });
EM_JS(void, page_add_row, (), { Module["page"].addRow(); });
EM_JS(void, page_set_cell, (int column, double row, int value), { Module["page"].setCell(column, row, value); });
EM_JS(void, page_clear_cell, (int column, double row), { Module["page"].clearCell(column, row); });
EM_JS(void, page_append, (int i), { Module["page"].append(i); });
EM_JS(void, page_render, (), { Module["page"].render(); });
EM_JS(void, page_refused, (), { Module["page"].refused(); });
EM_JS(int, page_speed, (), { return Module["page"].speed(); });
EM_JS(double, page_now, (), { return performance.now(); });
// The moment the run last began to hold, for the benchmark of PAUSE (web_bench.py): a mark on the
// browser's own timeline, which nothing of the page reads; only the last one is kept.
EM_JS(void, page_mark_hold, (), {
    performance.clearMarks("cifry-hold");
    performance.mark("cifry-hold");
});
// Sleeps until ms have passed or a command of the user wakes it, whichever comes first.
EM_JS(void, page_sleep, (double ms), {
    Asyncify.handleSleep(function(wakeUp) { Module["page"].sleep(ms, wakeUp); });
});
// clang-format on

namespace {

// The pause timer's interval, as the desktop's: a pause holds the run at its first tick.
constexpr double kPauseSlice = 100;
// At speed 0 the run hands the browser its thread once this long has passed since it last did. A
// round of the browser's tasks costs some 40 µs, many steps' work: one a step, as the desktop's
// round of messages, made a run of 100 000 take minutes. A command waits at most this long, far
// below what a person notices, and the browser still draws every frame.
constexpr double kFullSpeedSlice = 4;

class WebRun final : public TraceSink
{
public:
    // RUN: the text of the number field, in UTF-32. Returns when the run has ended.
    void Run(const std::u32string &text)
    {
        state_.RunPrepares();
        // The lines a previous run leaves red: line 3 after a stop, line 10 after its end.
        Plain(Listing::InnerTest);
        Plain(Listing::OuterEnd);
        page_clear_run();
        Render();
        const std::optional<std::int32_t> count = ReadInteger(text);
        if (!count) {
            // No run follows: the page stays idle, so the number can be corrected and run again.
            state_.RunRefused();
            Render();
            page_refused();
            return;
        }
        state_.RunStarts(*count);
        // Counted at once: the digit by digit count takes a few milliseconds even for 2^31 - 1.
        state_.SetTotal(StepCount::TotalSteps(*count, StepCount::CountQualifying(*count)));
        AskBeforeNextStep();
        const DigitTrace::End end = DigitTrace::Run(*count, *this);
        state_.RunEnds(end == DigitTrace::End::Stopped);
        Render();
    }

    void PausePlay()
    {
        if (state_.IsPaused())
            state_.Play();
        else
            state_.Pause();
        Render();
    }

    // F8, as the desktop's: an earlier step shown, the step after it; idle, the next run holds after its first step
    // (true: the page starts it now); running, the run holds after this step; paused, one more step.
    bool Step()
    {
        if (const std::optional<std::int64_t> after = state_.StepAfter()) {
            // An earlier step is shown: the next one, up to the live one.
            state_.ShowStep(*after);
            page_render();
            return false;
        }
        if (state_.IsIdle()) {
            state_.StartHeld();
            return true;
        }
        if (state_.IsRunning()) {
            state_.HoldAtStepEnd();
            Render();
        } else if (state_.IsPaused()) {
            state_.GrantStep();
        }
        return false;
    }

    void Stop()
    {
        state_.Stop();
        Render();
    }

    // Shift+F8, as the desktop's: the step before the one shown, or a step granted taken back.
    void StepBack()
    {
        if (state_.StepBackRequested()) {
            if (const std::optional<std::int64_t> before = state_.StepBefore())
                state_.ShowStep(*before);
        }
        page_render();
    }

    // An entry of the log of answers chosen: its step shown again, as the desktop's log shows it.
    void ShowAnswered(std::size_t index)
    {
        if (state_.ShowAnswered(index))
            page_render();
    }

    // A click or tap on a listing line: its breakpoint on or off, whatever the run does.
    void ToggleBreakpoint(Listing::Line line)
    {
        state_.ToggleBreakpoint(line);
        page_render();
    }

    // F5: the breakpoint of the red line shown, on or off.
    void BreakpointAtShownLine()
    {
        for (int line = 1; line <= Listing::kLines; ++line) {
            if (state_.ShownLines().Has(Listing::Line(line))) {
                ToggleBreakpoint(Listing::Line(line));
                return;
            }
        }
    }

    // The teaching view tells every step: the status line then narrates.
    void SetTeaching(bool on)
    {
        teaching_ = on;
        page_render();
    }
    bool Teaching() const { return teaching_; }

    // What a screen reader is told now, as the desktop's window tells it: the core's rule, with
    // the view and the slider the page shows.
    RunState::Announcement Announce() { return state_.Announce(teaching_, page_speed()); }

    const RunState &State() const { return state_; }

    // Questions: the switch (F7, the checkbox, ?questions), while idle or paused.
    void SetQuestions(bool on)
    {
        state_.SetQuestions(on);
        Render();
    }

    void SetLevel(QuestionLevel level)
    {
        state_.SetLevel(level);
        Render();
    }

    // The trace-table exercise (F2, the checkbox, ?exercise), a form of the questions.
    void SetExercise(bool on)
    {
        state_.SetExercise(on);
        Render();
    }
    void SetLessonQuestions(std::optional<bool> questions, std::optional<bool> exercise)
    {
        state_.SetLessonQuestions(questions, exercise);
        Render();
    }

    // An answer as given (UTF-8): judged, or refused with the question staying.
    void Answer(const std::string &given)
    {
        if (!state_.Asking())
            return;
        state_.Answer(given);
        Render();
    }

    // Esc at a question: skipped, the step goes.
    void SkipQuestion()
    {
        if (!state_.Asking())
            return;
        state_.SkipQuestion();
        Render();
    }

    // Enter, F9 or the "go on" button at an open verdict: the step goes.
    void GoOn()
    {
        if (!state_.VerdictOpen())
            return;
        state_.GoOn();
        Render();
    }

    // F9 at a question: no answer, and the run goes on without questions.
    void QuestionsOffForRun()
    {
        state_.QuestionsOffForRun();
        Render();
    }

    void SetAnswerLetters(Question::Letters letters) { state_.SetAnswerLetters(letters); }

    // The sink.
    // The run's state follows the variables and the red lines from what the page is told.
    void Highlight(Listing::Line line) override
    {
        state_.Tracker().Highlight(line);
        page_line(line, 1);
    }
    void Plain(Listing::Line line) override
    {
        state_.Tracker().Plain(line);
        page_line(line, 0);
    }
    void AddGridRow() override { page_add_row(); }
    void FixHeaderRow() override {}
    void SetCell(int column, std::int64_t row, std::int32_t value) override
    {
        state_.Tracker().SetCell(column, row, value);
        page_set_cell(column, double(row), value);
    }
    void ClearCell(int column, std::int64_t row) override { page_clear_cell(column, double(row)); }
    void AppendResult(std::int32_t i) override
    {
        page_append(i);
        state_.Listed(i);
    }
    bool StopRequested() override { return state_.StopRequested(); }

    // As the desktop's wait of a step: held at once, or the paced wait, in which the pause
    // timer's tick holds the run.
    void Wait() override
    {
        state_.Tracker().Wait();
        const RunState::StepEnd end = state_.StepEnds();
        if (state_.IsPaused() || teaching_)
            page_render(); // the status line tells the step, the teaching view its values
        // The step answered is shown; the verdict stays until the learner goes on, and the
        // step's paced wait is then over.
        const bool verdict = WaitForVerdict();
        if (end == RunState::StepEnd::Hold) {
            Render();
            // Shift+F8 presses while the granted step was carried out, now that it is shown.
            for (int back = state_.TakeBacksAfterStep(); back > 0; --back)
                StepBack();
            HoldWhilePaused();
        } else {
            if (!verdict)
                PacedWait(Pace::StepLength(page_speed()));
            if (state_.HoldAfterPacedWait())
                HoldWhilePaused();
        }
        AskBeforeNextStep();
        // The run goes on from the live step.
        if (state_.ShowsEarlierStep()) {
            state_.ShowStep(0);
            page_render();
        }
    }

private:
    // The pause timer runs while paused, as the desktop's Timer1 does: its first tick comes 100 ms
    // after it was switched on.
    void Render()
    {
        const bool timerOn = state_.IsPaused();
        if (timerOn && !timerOn_)
            nextTick_ = page_now() + kPauseSlice;
        timerOn_ = timerOn;
        page_render();
    }

    bool TickDue() const { return timerOn_ && !holding_ && page_now() >= nextTick_; }

    // The tick holds the run where it waits; no second tick comes while it holds.
    void Tick()
    {
        HoldWhilePaused();
        nextTick_ = page_now() + kPauseSlice;
    }

    // Sleeps until deadline, dispatching the pause timer's tick as the desktop's message loop does.
    void SleepUntil(double deadline)
    {
        for (;;) {
            if (TickDue())
                Tick();
            const double now = page_now();
            if (now >= deadline)
                return;
            const double wake = timerOn_ && !holding_ ? std::min(deadline, nextTick_) : deadline;
            page_sleep(wake - now);
            // A command may have woken the sleep early: the caller looks at the state again.
            if (page_now() < wake)
                return;
        }
    }

    // Speed 0: a round of the browser's tasks once a slice.
    void Yield()
    {
        if (TickDue())
            Tick();
        if (page_now() < yieldedAt_ + kFullSpeedSlice)
            return;
        page_sleep(0);
        yieldedAt_ = page_now();
    }

    void PacedWait(std::int32_t ms)
    {
        if (Pace::FullSpeed(ms)) {
            Yield();
            return;
        }
        const double start = page_now();
        do
            SleepUntil(start + ms);
        while (page_now() - start < ms && !state_.StepInFlight());
    }

    // Before a question step, as the desktop's: the run waits for the answer as in a pause, in slices
    // in which the pause timer's tick may hold it; PAUSE, STOP and the step keys act meanwhile.
    void AskBeforeNextStep()
    {
        if (!state_.AskBeforeNextStep())
            return;
        Render();
        while (state_.Asking())
            SleepUntil(page_now() + kPauseSlice);
        Render();
    }

    // After the step answered, as the desktop's: waits while its verdict is open; whether it was.
    bool WaitForVerdict()
    {
        if (!state_.VerdictOpen())
            return false;
        Render();
        while (state_.VerdictOpen())
            SleepUntil(page_now() + kPauseSlice);
        Render();
        return true;
    }

    // Holds the run while paused: the wait it was called from cannot return until this does. A
    // command wakes the hold at once, so PLAY goes on without waiting out the slice.
    void HoldWhilePaused()
    {
        page_mark_hold();
        holding_ = true;
        while (timerOn_ && !state_.TakeGrantedStep())
            page_sleep(kPauseSlice);
        holding_ = false;
    }

    RunState state_;
    bool teaching_ = false;
    bool timerOn_ = false;
    bool holding_ = false;
    double nextTick_ = 0;
    double yieldedAt_ = 0;
};

// One page, one run: kept out of the stack, which the sleeping run's frames hold meanwhile.
WebRun run;

} // namespace

const RunState &WebRunState()
{
    return run.State();
}

bool WebRunTeaching()
{
    return run.Teaching();
}

extern "C" {

// RUN with the number field's text, count UTF-32 units at text (the page's buffer, freed here).
EMSCRIPTEN_KEEPALIVE void web_run(const char32_t *text, int count)
{
    const std::u32string copy(text, std::size_t(count));
    std::free(const_cast<char32_t *>(text));
    run.Run(copy);
}

EMSCRIPTEN_KEEPALIVE void web_pause_play()
{
    run.PausePlay();
}

EMSCRIPTEN_KEEPALIVE int web_step()
{
    return run.Step() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void web_stop()
{
    run.Stop();
}

EMSCRIPTEN_KEEPALIVE void web_step_back()
{
    run.StepBack();
}

EMSCRIPTEN_KEEPALIVE void web_show_answered(int index)
{
    if (index >= 0)
        run.ShowAnswered(std::size_t(index));
}

EMSCRIPTEN_KEEPALIVE void web_toggle_breakpoint(int line)
{
    if (line >= 1 && line <= Listing::kLines)
        run.ToggleBreakpoint(Listing::Line(line));
}

EMSCRIPTEN_KEEPALIVE void web_breakpoint_at_shown_line()
{
    run.BreakpointAtShownLine();
}

// The questions' level: 1 basic, 2 harder.
EMSCRIPTEN_KEEPALIVE void web_set_level(int level)
{
    run.SetLevel(level == 2 ? QuestionLevel::Harder : QuestionLevel::Basic);
}

EMSCRIPTEN_KEEPALIVE int web_level()
{
    return int(WebRunState().Level());
}

EMSCRIPTEN_KEEPALIVE void web_set_exercise(int on)
{
    run.SetExercise(on != 0);
}

EMSCRIPTEN_KEEPALIVE void web_set_questions(int on)
{
    run.SetQuestions(on != 0);
}

// A lesson's questions and exercise, each -1 where the lesson does not give it, else 0 or 1: by the
// rule the window applies a lesson by.
EMSCRIPTEN_KEEPALIVE void web_set_lesson_questions(int questions, int exercise)
{
    const auto given = [](int value) { return value < 0 ? std::optional<bool>() : std::optional<bool>(value != 0); };
    run.SetLessonQuestions(given(questions), given(exercise));
}

// An answer as typed or picked (UTF-32 at text, freed here).
EMSCRIPTEN_KEEPALIVE void web_answer(const char32_t *text, int count)
{
    std::string given;
    for (int k = 0; k < count; ++k)
        AppendUtf8(given, text[k]);
    std::free(const_cast<char32_t *>(text));
    run.Answer(given);
}

EMSCRIPTEN_KEEPALIVE void web_skip_question()
{
    run.SkipQuestion();
}

EMSCRIPTEN_KEEPALIVE void web_go_on()
{
    run.GoOn();
}

EMSCRIPTEN_KEEPALIVE void web_questions_off_for_run()
{
    run.QuestionsOffForRun();
}

// The letters of yes and no as the page's catalogue translates them (one UTF-32 unit each, or 0
// when the translation is not one character): the core keeps only ASCII letters.
EMSCRIPTEN_KEEPALIVE void web_set_answer_letters(int yes, int no)
{
    const auto text = [](int c) { return c > 0 && c < 0x80 ? std::string(1, char(c)) : std::string(); };
    run.SetAnswerLetters(QuestionWording::LettersFrom(text(yes), text(no)));
}

EMSCRIPTEN_KEEPALIVE void web_set_teaching(int on)
{
    run.SetTeaching(on != 0);
}

// The lines with a breakpoint, and the red lines of the step shown: bit k, line k.
EMSCRIPTEN_KEEPALIVE int web_breakpoints()
{
    return int(run.State().Breakpoints().Bits());
}

EMSCRIPTEN_KEEPALIVE int web_shown_lines()
{
    return int(run.State().ShownLines().Bits());
}

static_assert(int(RunState::Announcement::Step) == 1 && int(RunState::Announcement::Verdict) == 5);

// What the status line says (RunState::Status, in the view the page shows): its body (0 none,
// 1 the step counted, 2 the narration, 3 the stop message, 4 the note on STOP's way), the step,
// whether it is an earlier one, and the breakpoint line held at (0: none).
EMSCRIPTEN_KEEPALIVE int web_status_body()
{
    return int(run.State().StatusLine(run.Teaching()).body);
}

EMSCRIPTEN_KEEPALIVE double web_status_step()
{
    return double(run.State().StatusLine(run.Teaching()).step);
}

EMSCRIPTEN_KEEPALIVE int web_status_earlier()
{
    return run.State().StatusLine(run.Teaching()).earlier ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int web_status_breakpoint()
{
    const std::optional<Listing::Line> line = run.State().StatusLine(run.Teaching()).breakpoint;
    return line ? int(*line) : 0;
}

// The teaching view's step counter: the step shown, or -1 before a run's first step; its flags
// (1: an earlier step, 2: paused).
EMSCRIPTEN_KEEPALIVE double web_counter_step()
{
    const std::optional<RunState::Counter> counter = run.State().StepCounter();
    return counter ? double(counter->step) : -1;
}

EMSCRIPTEN_KEEPALIVE int web_counter_flags()
{
    const std::optional<RunState::Counter> counter = run.State().StepCounter();
    return counter ? (counter->earlier ? 1 : 0) | (counter->paused ? 2 : 0) : 0;
}

// The variables of the step shown, in the panel's order i, n, cifra, poccif, pocdel: the value
// (NaN: none yet), and whether the step set it.
namespace {
constexpr Variable kPanelOrder[] = {Variable::I, Variable::N, Variable::Cifra, Variable::Poccif, Variable::Pocdel};
}

EMSCRIPTEN_KEEPALIVE double web_shown_value(int k)
{
    const std::optional<StepValues> shown = run.State().ShownValues();
    if (!shown || k < 0 || k > 4)
        return std::nan("");
    const Variables &v = shown->after;
    const std::optional<std::int32_t> values[] = {v.i, v.n, v.cifra, v.poccif, v.pocdel};
    return values[k] ? double(*values[k]) : std::nan("");
}

EMSCRIPTEN_KEEPALIVE int web_shown_changed(int k)
{
    const std::optional<StepValues> shown = run.State().ShownValues();
    return shown && k >= 0 && k <= 4 && shown->Changed(kPanelOrder[k]) ? 1 : 0;
}

// The narrator on the step shown: the sentence's source text (Slovak, the page translates it;
// null for none) and its values in order (NaN: none, shown as a dash).
EMSCRIPTEN_KEEPALIVE const char *web_narration_text()
{
    const std::optional<StepValues> shown = run.State().ShownValues();
    const std::optional<Narration::Told> told = shown ? Narration::Tell(*shown) : std::nullopt;
    return told ? told->text : nullptr;
}

EMSCRIPTEN_KEEPALIVE int web_narration_count()
{
    const std::optional<StepValues> shown = run.State().ShownValues();
    const std::optional<Narration::Told> told = shown ? Narration::Tell(*shown) : std::nullopt;
    return told ? told->valueCount : 0;
}

EMSCRIPTEN_KEEPALIVE double web_narration_value(int k)
{
    const std::optional<StepValues> shown = run.State().ShownValues();
    const std::optional<Narration::Told> told = shown ? Narration::Tell(*shown) : std::nullopt;
    if (!told || k < 0 || k >= told->valueCount)
        return std::nan("");
    const std::optional<std::int32_t> value = told->values[std::size_t(k)];
    return value ? double(*value) : std::nan("");
}

// The narrator's other sources: 0 the note on STOP's way, 1 a hold at a breakpoint, 2 the re-read
// key's sentence, 3 the re-read key before a run's first step.
EMSCRIPTEN_KEEPALIVE const char *web_narrator_source(int which)
{
    const char *const sources[]
        = {Narration::kStopping, Narration::kAtBreakpoint, Narration::kReread, Narration::kNothingShown};
    return sources[std::clamp(which, 0, 3)];
}

// What a screen reader is told now (RunState::Announce), each thing once: 0 nothing, 1 the status
// line on a step, 2 a question, 3 its hint, 4 a refused answer, 5 a verdict.
EMSCRIPTEN_KEEPALIVE int web_announce()
{
    return int(run.Announce());
}

// The re-read key: the line of the step shown (0 before a run's first step), and its variables as
// the key says them.
EMSCRIPTEN_KEEPALIVE int web_shown_line()
{
    const std::optional<StepValues> shown = run.State().ShownValues();
    return shown ? int(shown->line) : 0;
}

EMSCRIPTEN_KEEPALIVE const char *web_shown_variables_said()
{
    static std::string said;
    const std::optional<StepValues> shown = run.State().ShownValues();
    said = shown ? Narration::VariablesSaid(shown->after) : std::string();
    return said.c_str();
}

// The earlier step shown, as the window was then: the grid's row count with the header (-1: the
// live step is shown), the row of its number's first digit, a cell of its rows from there (NaN:
// blank) and how many numbers the list shows.
EMSCRIPTEN_KEEPALIVE double web_earlier_row_count()
{
    const std::optional<StepHistory::State> &earlier = run.State().Earlier();
    return earlier ? double(earlier->RowCount()) : -1;
}

EMSCRIPTEN_KEEPALIVE double web_earlier_first_row()
{
    const std::optional<StepHistory::State> &earlier = run.State().Earlier();
    return earlier ? double(earlier->firstRow) : -1;
}

EMSCRIPTEN_KEEPALIVE double web_earlier_cell(int k, int column)
{
    const std::optional<StepHistory::State> &earlier = run.State().Earlier();
    if (!earlier || k < 0 || std::size_t(k) >= earlier->rows.size() || column < 0 || column > 3)
        return std::nan("");
    const std::optional<std::int32_t> cell = earlier->rows[std::size_t(k)][std::size_t(column)];
    return cell ? double(*cell) : std::nan("");
}

EMSCRIPTEN_KEEPALIVE double web_earlier_listed()
{
    const std::optional<StepHistory::State> &earlier = run.State().Earlier();
    return earlier ? double(earlier->listed) : -1;
}

// The page's numbering of the commands (core.ts, Command) is the core's.
static_assert(int(Command::RunOrPlay) == 0 && int(Command::Step) == 1 && int(Command::StepBack) == 2
              && int(Command::Stop) == 3 && int(Command::Breakpoint) == 4 && int(Command::TeachingView) == 5
              && int(Command::Questions) == 6 && int(Command::SkipQuestion) == 7 && int(Command::AnswerYes) == 8
              && int(Command::AnswerNo) == 9 && int(Command::AnswerLog) == 10 && int(Command::HarderQuestions) == 11
              && int(Command::Reread) == 22 && int(Command::Exercise) == 23);

// Whether a command acts now, as the run's state decides for the desktop's keys and menu. The page
// has no full screen of its own.
EMSCRIPTEN_KEEPALIVE int web_allows(int command)
{
    return run.State().Allows(Command(command), false) ? 1 : 0;
}

// The run's phase: 0 idle, 1 running, 2 paused, 3 stopping.
EMSCRIPTEN_KEEPALIVE int web_phase()
{
    return int(run.State().GetPhase());
}

EMSCRIPTEN_KEEPALIVE int web_last_run_stopped()
{
    return run.State().LastRunStopped() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE double web_live_step()
{
    return double(run.State().LiveStep());
}

// The run's total of steps, or -1 before it is known.
EMSCRIPTEN_KEEPALIVE double web_total_steps()
{
    const std::optional<std::int64_t> total = run.State().Total();
    return total ? double(*total) : -1;
}

// The number field's reading of a text (UTF-32 at text, freed here): its value, or NaN when the
// text is no number.
EMSCRIPTEN_KEEPALIVE double web_read_integer(const char32_t *text, int count)
{
    const std::u32string copy(text, std::size_t(count));
    std::free(const_cast<char32_t *>(text));
    const std::optional<std::int32_t> value = ReadInteger(copy);
    return value ? double(*value) : __builtin_nan("");
}

// A list of listing lines (UTF-32 at text, freed here) as --breakpoints reads it: bit k set for line
// k, or -1 when the text is no such list.
EMSCRIPTEN_KEEPALIVE int web_read_line_list(const char32_t *text, int count)
{
    std::string ascii;
    bool outside = false;
    for (int k = 0; k < count; ++k) {
        outside = outside || text[k] > 0x7F;
        ascii += char(text[k] & 0x7F);
    }
    std::free(const_cast<char32_t *>(text));
    // No line is written with other characters than ASCII ones.
    const std::optional<Listing::LineSet> lines = outside ? std::nullopt : ReadLineList(ascii);
    return lines ? int(lines->Bits()) : -1;
}

// A lesson's text (UTF-32 at text, freed here), read as the window reads a lesson file: 1 when it
// is one, and then its values below; 0 when it is refused.
namespace {
Lesson readLesson;
}

EMSCRIPTEN_KEEPALIVE int web_read_lesson(const char32_t *text, int count)
{
    std::string utf8;
    for (int k = 0; k < count; ++k)
        AppendUtf8(utf8, text[k]);
    std::free(const_cast<char32_t *>(text));
    const LessonReading reading = ReadLesson(utf8);
    readLesson = reading.lesson.value_or(Lesson{});
    return reading.lesson ? 1 : 0;
}

// The lesson's number and speed (NaN: not given), its breakpoints (bit k, line k; -1: not given),
// its switches (0 not given, 1 off, 2 on: 0 the teaching view, 1 the questions) and its language
// (null: not given).
EMSCRIPTEN_KEEPALIVE double web_lesson_number()
{
    return readLesson.number ? double(*readLesson.number) : std::nan("");
}

EMSCRIPTEN_KEEPALIVE double web_lesson_speed()
{
    return readLesson.speed ? double(*readLesson.speed) : std::nan("");
}

EMSCRIPTEN_KEEPALIVE int web_lesson_breakpoints()
{
    return readLesson.breakpoints ? int(readLesson.breakpoints->Bits()) : -1;
}

EMSCRIPTEN_KEEPALIVE int web_lesson_switch(int which)
{
    const std::optional<bool> &on = which == 0 ? readLesson.teachingView
        : which == 1                           ? readLesson.questions
                                               : readLesson.exercise;
    return on ? (*on ? 2 : 1) : 0;
}

// The lesson's level of the questions: 0 not given, else 1 or 2.
EMSCRIPTEN_KEEPALIVE int web_lesson_level()
{
    return readLesson.level ? int(*readLesson.level) : 0;
}

EMSCRIPTEN_KEEPALIVE const char *web_lesson_language()
{
    return readLesson.language ? readLesson.language->c_str() : nullptr;
}

// The listing's line 1 to 10 with its blanks, as the window shows it.
EMSCRIPTEN_KEEPALIVE const char *web_listing_line(int line)
{
    static std::string text;
    const StoredLayout::ListingText &listing = StoredLayout::kListing.at(std::size_t(line - 1));
    text = std::string(std::size_t(listing.blanksBefore), ' ') + listing.text
        + std::string(std::size_t(listing.blanksAfter), ' ');
    return text.c_str();
}

// The start of a line's code, as an answer to "which line next" names it.
EMSCRIPTEN_KEEPALIVE const char *web_listing_code_start(int line)
{
    static std::string text;
    text = StoredLayout::ListingCodeStart(std::clamp(line, 1, Listing::kLines));
    return text.c_str();
}

// The grid's header by column: the listing's variables.
EMSCRIPTEN_KEEPALIVE const char *web_column_title(int column)
{
    return DigitTrace::ColumnTitles.at(std::size_t(column)).data();
}

// The speed slider: 0 its fastest, 1 its slowest, 2 where it starts, 3 its tick spacing.
EMSCRIPTEN_KEEPALIVE int web_speed_setting(int which)
{
    const int settings[] = {StoredLayout::kFastestSpeed, StoredLayout::kSlowestSpeed, StoredLayout::kStartSpeed,
                            StoredLayout::kSpeedTickSpacing};
    return settings[std::clamp(which, 0, 3)];
}

} // extern "C"
