#include "RunState.h"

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

void RunState::RunPrepares()
{
    phase_ = Phase::Running;
    stopRequested_ = false;
    requests_ = Requests();
    requests_.holdAtFirstStep = std::exchange(startHeld_, false);
    history_ = StepHistory();
    shown_ = 0;
    stoppedAfterLastStep_ = false;
    total_.reset();
    questionsOffForRun_ = false;
    asked_.reset();
    askedUpTo_ = 0;
    feedback_.reset();
    score_ = Score();
}

void RunState::RunStarts(std::int32_t count)
{
    history_ = StepHistory(count);
}

RunState::StepEnd RunState::StepEnds(Listing::LineSet lit, Listing::LineSet breakpoints)
{
    history_.Stepped();
    // With questions on, a breakpoint asks before its step and does not hold after it as well.
    if (QuestionsOn())
        breakpoints = {};
    const StepEnd end = DecideStepEnd(phase_, requests_, lit, breakpoints);
    if (end == StepEnd::Hold)
        phase_ = Phase::Paused;
    return end;
}

bool RunState::HoldAfterPacedWait()
{
    return std::exchange(requests_.holdAtStepEnd, false) && phase_ == Phase::Paused;
}

void RunState::RunEnds(bool stopped)
{
    phase_ = Phase::Idle;
    WithdrawQuestion();
    requests_ = Requests();
    shown_ = 0;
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
    // No request outlives a pause.
    requests_ = Requests();
    shown_ = 0;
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
    shown_ = 0;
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
    if (!on)
        WithdrawQuestion();
}

bool RunState::Ask(const Question &question)
{
    const std::int64_t step = LiveStep() + 1;
    if (!QuestionsOn() || (phase_ != Phase::Running && phase_ != Phase::Paused) || step <= askedUpTo_)
        return false;
    askedUpTo_ = step;
    asked_ = question;
    feedback_.reset();
    ++score_.asked;
    return true;
}

Question::Judgement RunState::Answer(std::string_view given)
{
    if (!asked_)
        return Question::Judgement::Empty;
    const Question::Judgement judgement = asked_->Judge(given);
    if (judgement == Question::Judgement::Right || judgement == Question::Judgement::Wrong) {
        const bool right = judgement == Question::Judgement::Right;
        if (right)
            ++score_.right;
        feedback_ = Feedback{*asked_, right ? Feedback::How::Right : Feedback::How::Wrong};
        asked_.reset();
    }
    return judgement;
}

void RunState::SkipQuestion()
{
    if (!asked_)
        return;
    ++score_.skipped;
    feedback_ = Feedback{*asked_, Feedback::How::Skipped};
    asked_.reset();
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
    if (asked_) {
        asked_.reset();
        --score_.asked;
    }
}
