#include "RunState.h"

#include "Pace.h"

#include <utility>

RunState::StepEnd RunState::DecideStepEnd(Phase phase, Requests &requests, Listing::LineSet lit,
                                          Listing::LineSet breakpoints)
{
    const bool atBreakpoint = lit.Intersects(breakpoints);
    switch (phase) {
    case Phase::Running:
        // Both are taken: the first step's request concerns this step only.
        return std::exchange(requests.holdAtFirstStep, false) || atBreakpoint ? StepEnd::Hold : StepEnd::PacedWait;
    case Phase::Paused:
        // A granted step is shown and held; so is a step that ends paused before the pause
        // timer's first tick when a step is already granted. Otherwise the tick holds the run,
        // after the step's paced wait or within it.
        if (std::exchange(requests.stepInFlight, false) || requests.grantedSteps > 0 || atBreakpoint)
            return StepEnd::Hold;
        return StepEnd::PacedWait;
    case Phase::Idle:
    case Phase::Stopping:
    case Phase::Closing:
        break;
    }
    return StepEnd::PacedWait;
}

void RunState::ShowLive()
{
    shown_ = 0;
    earlier_.reset();
}

void RunState::RunPrepares()
{
    ++runNumber_;
    phase_ = Phase::Running;
    runShown_ = true;
    tracker_ = ValueTracker();
    heldAt_.reset();
    refusal_.reset();
    stopRequested_ = false;
    requests_ = Requests();
    requests_.holdAtFirstStep = std::exchange(startHeld_, false);
    history_ = StepHistory();
    ShowLive();
    stoppedAfterLastStep_ = false;
    total_.reset();
    questionsOffForRun_ = false;
    asked_.reset();
    askedUpTo_ = 0;
    feedback_.reset();
    firstTry_.reset();
    verdictOpen_ = false;
    log_.clear();
    score_ = Score();
    refusals_ = 0;
    told_ = Told();
}

void RunState::RunStarts(std::int32_t count)
{
    history_ = StepHistory(count);
}

RunState::StepEnd RunState::StepEnds()
{
    history_.Stepped();
    const Listing::LineSet lit = LiveLines();
    // With questions on, a breakpoint asks before its step and does not hold after it as well.
    const Listing::LineSet holding = QuestionsOn() ? Listing::LineSet{} : breakpoints_;
    const StepEnd end = DecideStepEnd(phase_, requests_, lit, holding);
    heldAt_.reset();
    if (end == StepEnd::Hold) {
        phase_ = Phase::Paused;
        for (int line = 1; line <= Listing::kLines && !heldAt_; ++line) {
            if (lit.Has(Listing::Line(line)) && holding.Has(Listing::Line(line)))
                heldAt_ = Listing::Line(line);
        }
    }
    return end;
}

std::optional<Listing::Line> RunState::HeldAtBreakpoint() const
{
    if (phase_ != Phase::Paused || shown_ > 0 || !heldAt_ || !breakpoints_.Has(*heldAt_))
        return std::nullopt;
    return heldAt_;
}

bool RunState::HoldAfterPacedWait()
{
    return std::exchange(requests_.holdAtStepEnd, false) && phase_ == Phase::Paused;
}

void RunState::RunEnds(bool stopped)
{
    phase_ = Phase::Idle;
    WithdrawQuestion();
    // F9 turned the questions off for that run only: the switch shows what the next run does.
    questionsOffForRun_ = false;
    requests_ = Requests();
    ShowLive();
    stoppedAfterLastStep_ = stopped;
    total_ = LiveStep();
}

void RunState::RunRefused()
{
    phase_ = Phase::Idle;
    requests_ = Requests();
}

void RunState::Pause()
{
    if (phase_ == Phase::Running)
        phase_ = Phase::Paused;
}

void RunState::Play()
{
    if (phase_ != Phase::Paused)
        return;
    phase_ = Phase::Running;
    heldAt_.reset();
    // No request outlives a pause.
    requests_ = Requests();
    ShowLive();
}

void RunState::Stop()
{
    if (phase_ != Phase::Running)
        return;
    phase_ = Phase::Stopping;
    stopRequested_ = true;
    WithdrawQuestion();
}

bool RunState::Close()
{
    if (phase_ != Phase::Running && phase_ != Phase::Paused)
        return false;
    phase_ = Phase::Closing;
    stopRequested_ = true;
    WithdrawQuestion();
    requests_ = Requests();
    ShowLive();
    return true;
}

void RunState::HoldAtStepEnd()
{
    if (phase_ != Phase::Running)
        return;
    phase_ = Phase::Paused;
    requests_.holdAtStepEnd = true;
}

void RunState::GrantStep()
{
    if (phase_ != Phase::Paused)
        return;
    if (requests_.backsAfterStep > 0)
        --requests_.backsAfterStep;
    else
        ++requests_.grantedSteps;
}

bool RunState::TakeGrantedStep()
{
    if (phase_ != Phase::Paused)
        return false;
    if (requests_.stepInFlight)
        return true;
    if (requests_.grantedSteps == 0)
        return false;
    --requests_.grantedSteps;
    requests_.stepInFlight = true;
    return true;
}

bool RunState::StepBackRequested()
{
    if (phase_ == Phase::Paused) {
        if (requests_.grantedSteps > 0) {
            --requests_.grantedSteps;
            return false;
        }
        if (requests_.stepInFlight) {
            ++requests_.backsAfterStep;
            return false;
        }
    }
    return phase_ == Phase::Paused || phase_ == Phase::Idle;
}

int RunState::TakeBacksAfterStep()
{
    return std::exchange(requests_.backsAfterStep, 0);
}

std::optional<std::int64_t> RunState::StepBefore() const
{
    const std::int64_t target = shown_ > 0 ? shown_ - 1 : LastEarlierStep();
    if (target < 1)
        return std::nullopt;
    return target;
}

std::optional<std::int64_t> RunState::StepAfter() const
{
    if (shown_ == 0)
        return std::nullopt;
    return shown_ + 1 > LastEarlierStep() ? 0 : shown_ + 1;
}

void RunState::SetQuestions(bool on)
{
    if (phase_ != Phase::Idle && phase_ != Phase::Paused)
        return;
    questions_ = on;
    questionsOffForRun_ = false;
    if (!on) {
        exercise_ = false;
        WithdrawQuestion();
    }
}

void RunState::SetExercise(bool on)
{
    if (phase_ != Phase::Idle && phase_ != Phase::Paused)
        return;
    if (!on) {
        SetQuestions(false);
        return;
    }
    const bool wasOn = ExerciseOn();
    questions_ = true;
    questionsOffForRun_ = false;
    exercise_ = true;
    // A question asked in the other form: the step asks again in this one.
    if (!wasOn && asked_) {
        DropQuestion();
        --askedUpTo_;
        AskBeforeNextStep();
    }
}

void RunState::SetLessonQuestions(std::optional<bool> questions, std::optional<bool> exercise)
{
    if (phase_ != Phase::Idle && phase_ != Phase::Paused)
        return;
    if (exercise && *exercise)
        SetExercise(true);
    else if (exercise)
        exercise_ = false;
    if (questions)
        SetQuestions(*questions);
}

std::vector<Question::Cell> RunState::GivenCells() const
{
    std::vector<Question::Cell> cells;
    for (const Answered &answered : log_) {
        if (answered.how == Feedback::How::Right || answered.step > ShownStep())
            continue;
        if (const std::optional<Question::Cell> cell = answered.question.GridCell())
            cells.push_back(*cell);
    }
    return cells;
}

bool RunState::AskBeforeNextStep()
{
    if (!QuestionsOn() || !(IsRunning() || IsPaused()))
        return false;
    const std::optional<StepHistory::Upcoming> upcoming = history_.Next();
    if (!upcoming)
        return false;
    if (exercise_) {
        const std::optional<Question> question
            = Question::InExercise(upcoming->last, upcoming->next, breakpoints_, level_);
        return question && Ask(*question);
    }
    const std::optional<Question> question
        = Question::Next(upcoming->last, upcoming->next, breakpoints_, level_, history_.Last());
    return question && Ask(*question);
}

bool RunState::Ask(const Question &question)
{
    const std::int64_t step = LiveStep() + 1;
    if (!QuestionsOn() || (phase_ != Phase::Running && phase_ != Phase::Paused) || step <= askedUpTo_)
        return false;
    askedUpTo_ = step;
    asked_ = question;
    refusal_.reset();
    feedback_.reset();
    firstTry_.reset();
    verdictOpen_ = false;
    ++score_.asked;
    return true;
}

Question::Judgement RunState::Answer(std::string_view given)
{
    if (!asked_)
        return Question::Judgement::Empty;
    const Question::Judgement judgement = asked_->Judge(given, letters_);
    refusal_ = judgement;
    if (judgement != Question::Judgement::Right && judgement != Question::Judgement::Wrong)
        ++refusals_;
    if (judgement == Question::Judgement::Right || judgement == Question::Judgement::Wrong) {
        refusal_.reset();
        const bool right = judgement == Question::Judgement::Right;
        const std::optional<std::int32_t> value = Question::Parse(asked_->kind, given, letters_);
        if (!right && !firstTry_ && asked_->kind != Question::Kind::YesNo) {
            // The first wrong answer: a hint, and the question stays for one more try (a yes/no
            // question has no other answer left to try: its verdict comes at once).
            firstTry_ = value;
            return judgement;
        }
        if (right)
            ++(firstTry_ ? score_.secondTry : score_.right);
        feedback_ = Feedback{*asked_, right ? Feedback::How::Right : Feedback::How::Wrong, value, firstTry_};
        Log(feedback_->how, value);
        asked_.reset();
        firstTry_.reset();
        verdictOpen_ = true;
    }
    return judgement;
}

std::optional<Score> RunState::ShownScore() const
{
    if (!QuestionsOn() && score_.asked == 0)
        return std::nullopt;
    Score judged = score_;
    if (Asking())
        --judged.asked;
    return judged;
}

void RunState::SkipQuestion()
{
    if (!asked_)
        return;
    ++score_.skipped;
    feedback_ = Feedback{*asked_, Feedback::How::Skipped, std::nullopt, firstTry_};
    Log(Feedback::How::Skipped, std::nullopt);
    asked_.reset();
    firstTry_.reset();
}

void RunState::Log(Feedback::How how, std::optional<std::int32_t> last)
{
    Answered answered{askedUpTo_, *asked_, {}, how};
    for (const std::optional<std::int32_t> &given : {firstTry_, last}) {
        if (given)
            answered.tries.push_back(*given);
    }
    log_.push_back(std::move(answered));
}

RunState::Feedback RunState::FeedbackOf(const Answered &answered)
{
    Feedback feedback{answered.question, answered.how};
    if (answered.how != Feedback::How::Skipped && !answered.tries.empty())
        feedback.given = answered.tries.back();
    if (answered.tries.size() > 1 || (answered.how == Feedback::How::Skipped && !answered.tries.empty()))
        feedback.firstTry = answered.tries.front();
    return feedback;
}

bool RunState::ShowAnswered(std::size_t index)
{
    if (index >= log_.size() || !(IsPaused() || IsIdle()))
        return false;
    const std::int64_t step = log_[index].step;
    if (step < 1 || step > LiveStep())
        return false;
    // The live step, unless the run was stopped after it: then it is shown as an earlier one, as
    // Shift+F8 shows it.
    const std::int64_t shown = step > LastEarlierStep() ? 0 : step;
    if (shown == shown_)
        return false;
    ShowStep(shown);
    return true;
}

void RunState::QuestionsOffForRun()
{
    if (!RunGoesOn())
        return;
    questionsOffForRun_ = true;
    WithdrawQuestion();
}

void RunState::WithdrawQuestion()
{
    if (asked_ && firstTry_) {
        ++score_.skipped;
        Log(Feedback::How::Skipped, std::nullopt);
        asked_.reset();
    }
    DropQuestion();
}

void RunState::DropQuestion()
{
    refusal_.reset();
    firstTry_.reset();
    verdictOpen_ = false;
    if (asked_) {
        asked_.reset();
        --score_.asked;
    }
}

void RunState::ShowStep(std::int64_t step)
{
    if (step <= 0) {
        ShowLive();
        return;
    }
    shown_ = step;
    earlier_ = history_.At(step);
}

std::optional<StepValues> RunState::ShownValues() const
{
    if (earlier_)
        return earlier_->values;
    if (LiveStep() > 0)
        return tracker_.Last();
    return std::nullopt;
}

bool RunState::Allows(Command command, bool fullScreen) const
{
    switch (command) {
    case Command::RunOrPlay:
        return IsIdle() || IsPaused() || AwaitsLearner();
    case Command::Step:
        return IsIdle() || IsRunning() || IsPaused();
    case Command::StepBack:
        // After a run only while there is a step to go back to; while paused also to take back a
        // step granted.
        return IsPaused() || (IsIdle() && StepBefore().has_value());
    case Command::Stop:
        return IsRunning();
    case Command::Breakpoint:
        return IsRunning() || IsPaused();
    case Command::Questions:
    case Command::HarderQuestions:
    case Command::Exercise:
        return IsIdle() || IsPaused();
    case Command::SkipQuestion:
        // Esc skips a question; in full screen, with no question, it leaves full screen.
        return Asking() || fullScreen;
    case Command::AnswerYes:
    case Command::AnswerNo:
        return Asking() && asked_->kind == Question::Kind::YesNo;
    case Command::Save:
        // The grid as shown, once a run has shown it, while no run moves it.
        return runShown_ && (IsIdle() || IsPaused());
    case Command::Picture:
        return IsIdle() || IsPaused();
    case Command::OpenLesson:
        // A lesson sets what a run starts from: never under a run.
        return IsIdle();
    case Command::SaveLesson:
    case Command::SaveLessonPage:
        return IsIdle() || IsPaused();
    case Command::ZoomIn:
    case Command::ZoomOut:
    case Command::ZoomReset:
        return !fullScreen;
    case Command::TeachingView:
    case Command::AnswerLog:
    case Command::Help:
    case Command::FullScreen:
    case Command::Reread:
        return true;
    }
    return false;
}

RunState::Status RunState::StatusLine(bool teaching) const
{
    Status status;
    // While a question is asked, the status prompts (or tells why an answer was refused); after its
    // step it tells how the answer went, until the next question. The teaching view tells each
    // step's values, so there the note stays with the step asked about.
    if (Asking()) {
        status.note = refusal_ ? Status::Note::Refused : firstTry_ ? Status::Note::Hint : Status::Note::Prompt;
    } else if (feedback_) {
        const std::optional<StepValues> shown = ShownValues();
        if (!teaching || (shown && *shown == feedback_->question.step))
            status.note = Status::Note::Feedback;
    }
    status.earlier = ShowsEarlierStep();
    status.step = ShownStep();
    if (teaching) {
        // The question asked stands alone; an earlier step is told without the note.
        if (status.earlier)
            status.note = Status::Note::None;
        if (Asking() && status.note != Status::Note::None)
            return status;
        if (phase_ == Phase::Stopping)
            status.body = Status::Body::Stopping;
        else if (LastRunStopped())
            status.body = Status::Body::Stopped;
        else if (ShownValues())
            status.body = Status::Body::Narration;
        status.breakpoint = HeldAtBreakpoint();
        return status;
    }
    if (status.earlier) {
        status.note = Status::Note::None;
        status.body = Status::Body::Step;
    } else if (IsPaused()) {
        status.body = Status::Body::Step;
    } else if (LastRunStopped()) {
        status.note = Status::Note::None;
        status.body = Status::Body::Stopped;
    }
    return status;
}

std::optional<RunState::Counter> RunState::StepCounter() const
{
    if (LiveStep() == 0)
        return std::nullopt;
    return Counter{ShownStep(), ShowsEarlierStep(), !ShowsEarlierStep() && IsPaused()};
}

RunState::Announcement RunState::Announce(bool teaching, std::int32_t slider)
{
    const Status status = StatusLine(teaching);
    Told now;
    now.question = Asking() ? askedUpTo_ : 0;
    now.hint = Asking() && firstTry_.has_value();
    now.refusals = refusals_;
    now.verdict = verdictOpen_ ? askedUpTo_ : 0;
    now.body = status.body;
    // The stop's words are the same at every step: told once.
    now.step = status.body == Status::Body::Narration ? status.step : 0;
    now.earlier = status.earlier;
    now.breakpoint = status.breakpoint;

    Announcement said = Announcement::None;
    if (now.question != 0 && now.question != told_.question)
        said = Announcement::Question;
    else if (now.hint && !told_.hint)
        said = Announcement::Hint;
    else if (Asking() && now.refusals != told_.refusals)
        said = Announcement::Refused;
    else if (now.verdict != 0 && now.verdict != told_.verdict && status.note == Status::Note::Feedback)
        // The teaching view says the verdict with the step asked about, once the run has taken it.
        said = Announcement::Verdict;
    else if (teaching && now.body != Status::Body::None) {
        const bool changed = now.body != told_.body || now.step != told_.step || now.earlier != told_.earlier
            || now.breakpoint != told_.breakpoint;
        const bool standing = !IsRunning() || ShowsEarlierStep();
        if (changed && (now.body != Status::Body::Narration || standing || Pace::Heard(slider)))
            said = Announcement::Step;
    }
    if (said == Announcement::None) {
        // A step passed unsaid is told once the run stands at it; the question's part is as it stands.
        told_.question = now.question;
        told_.hint = now.hint;
        told_.refusals = now.refusals;
        if (now.verdict == 0)
            told_.verdict = 0;
        return said;
    }
    told_ = now;
    return said;
}
