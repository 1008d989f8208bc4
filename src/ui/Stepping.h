#pragma once

#include "StepCount.h"
#include "StepHistory.h"

#include <QString>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <utility>

class TForm1;

// A run seen one step at a time, on top of its pause. It counts the run's steps against their
// total, keeps what it takes to show any earlier step again, and shows one as a view over the
// live listing, grid, list and status line, which stay as the run left them. It also carries the
// requests that make the run hold after a step: the first step of a run started with F8, the end
// of the current step (F8 while running), and one more step (F8 while paused).
class Stepping
{
public:
    explicit Stepping(TForm1 &form);

    // The run's side, in the order a run calls them.
    // Before a run's preparation: the last run's steps are gone, its live state is shown.
    void Forget();
    void RunStarts(std::int32_t count, bool holdAtFirstStep);
    void Stepped();
    void Listed(std::int32_t i) { history_.Listed(i); }
    void RunEnded(bool stopped);

    // Requests that the run hold after a step; each is taken once, by the wait it concerns.
    void StartHeld() { startHeld_ = true; }
    bool TakeStartHeld() { return std::exchange(startHeld_, false); }
    bool TakeHoldAtFirstStep() { return std::exchange(holdAtFirstStep_, false); }
    void HoldAtStepEnd() { holdAtStepEnd_ = true; }
    bool TakeHoldAtStepEnd() { return std::exchange(holdAtStepEnd_, false); }
    void GrantStep() { stepGranted_ = true; }
    bool StepGranted() const { return stepGranted_; }
    bool TakeGrantedStep() { return std::exchange(stepGranted_, false); }
    // The run goes on: no request outlives a pause, and the step it showed goes from the status.
    void PauseEnds();

    // Earlier steps: shown while paused or after the run, the live step again by F8 or PLAY.
    bool ShowsEarlierStep() const { return shown_ > 0; }
    void Back();
    void Forward();
    void ShowLive();

    // The status line while paused ("Krok k z N") or while an earlier step is shown ("(späť)").
    void ShowStatus();

    std::int64_t LiveStep() const { return history_.Steps(); }
    // The step shown: an earlier one, or the live one.
    std::int64_t ShownStep() const { return shown_ > 0 ? shown_ : LiveStep(); }
    // The run's total number of steps, once known.
    std::optional<std::int64_t> Total() const { return total_; }
    const StepHistory &History() const { return history_; }

private:
    void Show(std::int64_t step);
    // The last step that differs from the live state: the live state is the last step's, but
    // after a stop the run has moved on to the stop test, which has no step of its own.
    std::int64_t LastEarlierStep() const { return stoppedAfterLastStep_ ? LiveStep() : LiveStep() - 1; }
    QString StepText(std::int64_t step) const;
    void CountSlice();

    TForm1 &form_;
    StepHistory history_;
    std::int64_t shown_ = 0; // 0: the live step
    bool stoppedAfterLastStep_ = false;
    QString liveStatus_;        // the status line at the live step, while an earlier one is shown
    bool statusIsStep_ = false; // the status line shows the live step

    std::optional<std::int64_t> total_;
    std::optional<StepCount::QualifyingCounter> counter_;
    std::int32_t counted_ = 0;
    QTimer countSlices_;

    bool startHeld_ = false;
    bool holdAtFirstStep_ = false;
    bool holdAtStepEnd_ = false;
    bool stepGranted_ = false;
};
