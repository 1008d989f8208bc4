#pragma once

#include "Command.h"
#include "Question.h"
#include "StepHistory.h"
#include "TraceSink.h"
#include "ValueTracker.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The state of the window's run, in one place: idle, running, paused, stopping or closing; the
// requests that make the run hold after a step (F8, a breakpoint) and the steps granted while
// paused; the breakpoints; the live run's variables and red lines; which step is shown (the live
// one, or an earlier one) and its values; the question asked; which commands act now; and what the
// status line and the step counter say, as data. A front end renders it and forwards its buttons
// and keys here; every rule of when the run holds, and why, is decided here.
class RunState
{
public:
    enum class Phase { Idle, Running, Paused, Stopping, Closing };

    // The requests that concern the end of the steps to come.
    struct Requests {
        bool holdAtFirstStep = false; // a run started with F8
        bool holdAtStepEnd = false;   // F8 while running: hold once the paced wait of this step ends
        int grantedSteps = 0;         // F8 presses while paused, not yet taken by the hold
        bool stepInFlight = false;    // the hold let one granted step go; it holds again after it
        int backsAfterStep = 0;       // Shift+F8 presses while that step was carried out
    };

    // How a step ends: with the paced wait (the pause timer's tick may still hold it), or held at
    // once, whatever the slider says.
    enum class StepEnd { PacedWait, Hold };

    // The decision at the end of a step, lit: the lines the step shows red. Takes from requests
    // what concerns this step.
    static StepEnd DecideStepEnd(Phase phase, Requests &requests, Listing::LineSet lit, Listing::LineSet breakpoints);

    Phase GetPhase() const { return phase_; }
    bool IsIdle() const { return phase_ == Phase::Idle; }
    bool IsRunning() const { return phase_ == Phase::Running; }
    bool IsPaused() const { return phase_ == Phase::Paused; }
    // A run is under way, whatever its phase.
    bool RunGoesOn() const { return phase_ != Phase::Idle; }
    bool StopRequested() const { return stopRequested_; }
    const Requests &Pending() const { return requests_; }

    // The run's side, in the order a run calls them.
    // F8 while idle: the run that RUN starts next holds after its first step.
    void StartHeld() { startHeld_ = true; }
    // RUN: a run is prepared; the last run's steps are gone.
    void RunPrepares();
    // Its count converted: it goes from 1 to count.
    void RunStarts(std::int32_t count);
    // The live run's variables and red lines: the run's sink tells the tracker what it tells the screen.
    ValueTracker &Tracker() { return tracker_; }
    Listing::LineSet LiveLines() const { return tracker_.Lit(); }
    // A step is done (the run reached its wait), its red lines as the tracker has them. Whether it
    // holds at once.
    StepEnd StepEnds();
    // The paced wait of a step is over: whether it must now hold (F8 while running).
    bool HoldAfterPacedWait();
    void Listed(std::int32_t i) { history_.Listed(i); }
    void RunEnds(bool stopped);
    bool LastRunStopped() const { return phase_ == Phase::Idle && stoppedAfterLastStep_; }
    // The run's count did not convert: no run follows.
    void RunRefused();

    // The user's side.
    // Whether a command acts now; fullScreen: the window is shown full screen (Esc leaves it, the
    // zoom keys rest).
    bool Allows(Command command, bool fullScreen) const;
    void Pause();
    void Play();
    void Stop();
    // Closing the window: true when a run was running or paused, which must end first.
    bool Close();
    // F8 while running: pause now, and hold at the end of this step at the latest.
    void HoldAtStepEnd();
    // F8 while paused: one more step (each press one step).
    void GrantStep();
    // The hold asks whether to let a granted step go: takes one grant.
    bool TakeGrantedStep();
    // A granted step is being carried out: its paced wait needs not run out.
    bool StepInFlight() const { return requests_.stepInFlight; }
    // Shift+F8 while paused or idle: one step back, taking back a step granted but not yet shown.
    // Returns whether the view itself must go back a step now.
    bool StepBackRequested();
    // Shift+F8 presses that came while a granted step was carried out, now that it is shown.
    int TakeBacksAfterStep();

    // Questions: with them on, the run holds before each question step until the question is
    // answered or skipped; the answer is judged against the step, which the run then takes.
    // The switch (F7, --questions): on or off while idle or paused; off withdraws a question asked.
    void SetQuestions(bool on);
    // The trace-table exercise (F2, --exercise): the questions are the exercise's, the learner
    // filling in the cells each step writes and picking the line next where the program branches
    // (Question::InExercise). It is a form of the questions: on turns them on (a question asked
    // in the other form is asked again in this one), off turns them off, as the questions off turn
    // it off. While idle or paused, as the questions.
    void SetExercise(bool on);
    bool Exercise() const { return exercise_; }
    // A lesson's switches, each when given: the exercise on (and the questions with it) or off (the
    // questions asked plainly, as they were), then the questions on or off.
    void SetLessonQuestions(std::optional<bool> questions, std::optional<bool> exercise);
    // The exercise asks in this run: on, and the questions not turned off for the run (F9).
    bool ExerciseOn() const { return exercise_ && QuestionsOn(); }
    // The cells of the run's exercise that the program wrote for the learner: asked, and not
    // answered right (skipped, or wrong twice), up to the step shown.
    std::vector<Question::Cell> GivenCells() const;
    // The questions' level (Shift+F7, --level): the question asked stays as it was asked.
    void SetLevel(QuestionLevel level) { level_ = level; }
    QuestionLevel Level() const { return level_; }
    // Questions are on for this run: the switch is on and F9 did not turn them off for the run.
    bool QuestionsOn() const { return questions_ && !questionsOffForRun_; }
    // Asks question before the next step; false when questions are off, the run is neither running
    // nor paused, or that step was asked about already.
    bool Ask(const Question &question);
    // Asks the next step's question, if that step is a question step (its line, or the other way at
    // the same point, carries a breakpoint; with none set, the line whose turn it is).
    bool AskBeforeNextStep();
    const std::optional<Question> &Asked() const { return asked_; }
    bool Asking() const { return asked_.has_value(); }
    // An answer to the question asked. A first wrong one gets a hint and the question stays for a
    // second try (not at yes/no); a right one, or a last wrong one, is counted and the verdict opens: the run
    // stands still until the learner goes on. An empty one, or one out of range, is refused and the
    // question stays.
    Question::Judgement Answer(std::string_view given);
    // The first try's wrong answer, while the question waits for the second.
    std::optional<std::int32_t> FirstTry() const { return firstTry_; }
    // The verdict of the last answer is open: the step waits until the learner goes on.
    bool VerdictOpen() const { return verdictOpen_; }
    // Enter, F9 or the "go on" button at an open verdict: the step goes.
    void GoOn() { verdictOpen_ = false; }
    // The run waits for the learner: a question is asked, or its verdict is open.
    bool AwaitsLearner() const { return Asking() || verdictOpen_; }
    // Why the last answer to the question still asked was refused; nothing before one was.
    std::optional<Question::Judgement> Refusal() const { return refusal_; }
    // The letters that answer yes and no, in the front end's language.
    void SetAnswerLetters(Question::Letters letters) { letters_ = letters; }
    Question::Letters AnswerLetters() const { return letters_; }
    // Esc: no answer, counted as skipped; the step goes.
    void SkipQuestion();
    // F9 at a question: no answer, and no more questions in this run.
    void QuestionsOffForRun();
    // The run's score, kept until the next run.
    const Score &GetScore() const { return score_; }
    // The score as a front end shows it: the question still open is not judged yet ("0 z 1" before
    // its answer would read as a miss); nothing while questions are off and none was asked.
    std::optional<Score> ShownScore() const;
    // The last question of this run that was answered or skipped, and how: the status says it
    // after the step, until the next question.
    struct Feedback {
        enum class How { Right, Wrong, Skipped };
        Question question;
        How how;
        std::optional<std::int32_t> given = {};    // the answer given, when judged right or wrong
        std::optional<std::int32_t> firstTry = {}; // the first try's wrong answer, when there were two
    };
    const std::optional<Feedback> &LastFeedback() const { return feedback_; }
    // Every question of this run once it is answered or skipped, in order: the step asked about,
    // the question, the answers given (each try), and how it went.
    struct Answered {
        std::int64_t step = 0;
        Question question;
        std::vector<std::int32_t> tries;
        Feedback::How how = Feedback::How::Skipped;
    };
    const std::vector<Answered> &AnswerLog() const { return log_; }
    // An entry of the log as the verdict it had.
    static Feedback FeedbackOf(const Answered &answered);
    // The log's entry chosen (its panel): the step it asked about is shown again, as Shift+F8 shows
    // an earlier step, when the run is paused or has ended, and the step has been carried out.
    // Returns whether the shown step changed.
    bool ShowAnswered(std::size_t index);
    // The number the run counts up to (n).
    std::int32_t Count() const { return history_.Last(); }
    // Each RUN's own number, from 1 (0 before the first): a front end that lists the run's log
    // tells a new run's log from the one it lists by it.
    std::uint64_t RunNumber() const { return runNumber_; }
    // The run's summary of the answers is shown: the run has ended (or stopped) with answers logged.
    bool ShowsSummary() const { return IsIdle() && !log_.empty(); }

    // The steps.
    const StepHistory &History() const { return history_; }
    std::int64_t LiveStep() const { return history_.Steps(); }
    std::int64_t ShownStep() const { return shown_ > 0 ? shown_ : LiveStep(); }
    bool ShowsEarlierStep() const { return shown_ > 0; }
    // The run's total of steps, once counted.
    std::optional<std::int64_t> Total() const { return total_; }
    void SetTotal(std::int64_t total) { total_ = total; }
    // The step before the one shown, or nothing at the first step.
    std::optional<std::int64_t> StepBefore() const;
    // The step after the one shown: an earlier one, or nothing when that is the live step.
    std::optional<std::int64_t> StepAfter() const;
    // Shows an earlier step (0: the live one), replaying it.
    void ShowStep(std::int64_t step);
    // The earlier step shown, as the window was then; nothing while the live step is shown.
    const std::optional<StepHistory::State> &Earlier() const { return earlier_; }
    // The values of the step shown: the live one's, or the earlier one's; none before a run's first step.
    std::optional<StepValues> ShownValues() const;
    // The red lines of the step shown.
    Listing::LineSet ShownLines() const { return earlier_ ? earlier_->highlighted : LiveLines(); }
    // A run was prepared since the program started: the grid and the list are shown.
    bool RunShown() const { return runShown_; }

    // The breakpoints: a run holds after every step that shows one of their lines red (with
    // questions on, the step asks before instead). They last until toggled off.
    bool HasBreakpoint(Listing::Line line) const { return breakpoints_.Has(line); }
    void ToggleBreakpoint(Listing::Line line) { breakpoints_.Toggle(line); }
    Listing::LineSet Breakpoints() const { return breakpoints_; }
    // The line of the breakpoint the run is held at: the hold came from it, and it is still set.
    std::optional<Listing::Line> HeldAtBreakpoint() const;

    // What the status line says, as data; the front end words it.
    struct Status {
        // A note on the question, first: the prompt, why an answer was refused, the hint after a
        // first wrong answer, or how the last answer went (the classic view keeps it until the next
        // question; the teaching view says it with the step asked about only).
        enum class Note { None, Prompt, Refused, Feedback, Hint };
        // Then: the step counter ("Krok 12 z 282"), the narrator's sentence on the step shown, the
        // message of a stopped run, or the note on STOP's way to the end.
        enum class Body { None, Step, Narration, Stopped, Stopping };
        Note note = Note::None;
        Body body = Body::None;
        std::int64_t step = 0;                   // the step counted or narrated
        bool earlier = false;                    // an earlier step: "(späť)"
        std::optional<Listing::Line> breakpoint; // the narration of a hold at this breakpoint
    };
    Status StatusLine(bool teaching) const;
    // The teaching view's step counter: the step shown, whether it is an earlier one, whether the
    // run is paused; nothing before a run's first step.
    struct Counter {
        std::int64_t step = 0;
        bool earlier = false;
        bool paused = false;
    };
    std::optional<Counter> StepCounter() const;

    // What a screen reader is told on its own, the focus staying where it is: the teaching view's
    // narrator at every step shown long enough to be heard, and every question, hint, refused
    // answer and verdict when it appears. A step is heard when the run stands at it (a hold, a
    // pause, F8 or Shift+F8 to an earlier step, the run's end or stop) or goes at a pace of at
    // least Pace::kHeardSlider; faster, the steps in between pass unsaid. The front end asks after
    // every change it shows, with the view and the slider it shows; each thing is told once, in
    // the words of the status line (a question and a hint with the question itself).
    enum class Announcement { None, Step, Question, Hint, Refused, Verdict };
    Announcement Announce(bool teaching, std::int32_t slider);

private:
    // The last step that differs from the live state: the live state is the last step's, but
    // after a stop the run has moved on to the stop test, which has no step of its own.
    // A question asked is withdrawn (F7 off, F9, STOP, closing): nobody answered or skipped it. One
    // that had a wrong first try is counted and logged as left at its second try, so that the try
    // stays in the log, the summary and the result file.
    void WithdrawQuestion();
    // The question asked goes as if never asked, a try with it (the exercise takes it over).
    void DropQuestion();
    // The question asked is closed, how and last the answer that closed it (none when skipped):
    // into the log.
    void Log(Feedback::How how, std::optional<std::int32_t> last);
    // Shows the live step again.
    void ShowLive();

    std::int64_t LastEarlierStep() const { return stoppedAfterLastStep_ ? LiveStep() : LiveStep() - 1; }

    Phase phase_ = Phase::Idle;
    Listing::LineSet breakpoints_;
    std::optional<Listing::Line> heldAt_; // the breakpoint line whose step made the run hold
    ValueTracker tracker_;
    std::optional<StepHistory::State> earlier_;
    bool runShown_ = false;
    std::optional<Question::Judgement> refusal_;
    Question::Letters letters_;
    bool stopRequested_ = false;
    bool startHeld_ = false;
    Requests requests_;
    StepHistory history_;
    std::int64_t shown_ = 0; // 0: the live step
    bool stoppedAfterLastStep_ = false;
    std::optional<std::int64_t> total_;
    bool questions_ = false;
    bool exercise_ = false;
    QuestionLevel level_ = QuestionLevel::Basic;
    std::uint64_t runNumber_ = 0;
    bool questionsOffForRun_ = false;
    std::optional<Question> asked_;
    std::int64_t askedUpTo_ = 0; // the last step a question was asked about
    std::optional<Feedback> feedback_;
    std::optional<std::int32_t> firstTry_;
    bool verdictOpen_ = false;
    std::vector<Answered> log_;
    Score score_;
    int refusals_ = 0; // answers refused in this run, each told
    // What was announced last: the question, hint, refusal and verdict as they stand, and the
    // status line's body of the last step told.
    struct Told {
        std::int64_t question = 0; // the step asked about, while it is asked
        bool hint = false;
        int refusals = 0;
        std::int64_t verdict = 0; // the step whose verdict is open
        Status::Body body = Status::Body::None;
        std::int64_t step = 0; // the step narrated
        bool earlier = false;
        std::optional<Listing::Line> breakpoint;
    };
    Told told_;
};
