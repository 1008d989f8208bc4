#include "RunView.h"

#include "Application.h"
#include "Clock.h"
#include "FramePacer.h"
#include "SysUtils.h"
#include "Unit1.h"

#include <limits>

namespace {

int GridRow(std::int64_t row)
{
    if (row > std::numeric_limits<int>::max())
        throw GridIndexOutOfRange();
    return static_cast<int>(row);
}

} // namespace

// The value tracker rides along: a few assignments a call, whether the teaching view is on or not.
void RunView::Highlight(Listing::Line line)
{
    form_.state_.Tracker().Highlight(line);
    form_.PaintLine(line, clRed);
}

void RunView::Plain(Listing::Line line)
{
    form_.state_.Tracker().Plain(line);
    form_.PaintLine(line, clBtnFace);
}

void RunView::AddGridRow()
{
    TStringGrid &grid = *form_.StringGrid1;
    if (grid.RowCount() == std::numeric_limits<int>::max())
        throw GridIndexOutOfRange();
    grid.SetRowCount(grid.RowCount() + 1);
}

void RunView::FixHeaderRow()
{
    form_.StringGrid1->SetFixedRows(1);
}

void RunView::SetCell(int column, std::int64_t row, std::int32_t value)
{
    form_.state_.Tracker().SetCell(column, row, value);
    form_.StringGrid1->SetCells(column, GridRow(row), IntToStr(value));
}

void RunView::ClearCell(int column, std::int64_t row)
{
    form_.StringGrid1->SetCells(column, GridRow(row), QString());
}

void RunView::AppendResult(std::int32_t i)
{
    form_.ListBox1->Add(IntToStr(i));
    form_.state_.Listed(i);
}

bool RunView::StopRequested()
{
    return form_.state_.StopRequested();
}

void RunView::Wait()
{
    RunState &state = form_.state_;
    state.Tracker().Wait();
    const RunState::StepEnd end = state.StepEnds();
    // At full speed the window is painted once a screen frame, and the step's values and sentence
    // are set just before that paint (the pacer's OnFrame); any slower, every step gets its own.
    const bool fullSpeed = end != RunState::StepEnd::Hold && Pace::FullSpeed(form_.StepLength()) && !state.IsPaused()
        && !state.ShowsEarlierStep();
    form_.pacer_->SetPaced(fullSpeed);
    if (!fullSpeed) {
        if (form_.teaching_)
            form_.ShowTeaching();
        if (form_.teaching_ || state.IsPaused() || state.ShowsEarlierStep())
            form_.ShowStatus();
    }
    // The step answered is shown; the verdict stays until the learner goes on, and the step's
    // paced wait is then over.
    const bool verdict = WaitForVerdict();
    if (end == RunState::StepEnd::Hold) {
        // Whatever the slider says: the step is shown, and the run stands still at once.
        form_.Render();
        for (int back = state.TakeBacksAfterStep(); back > 0; --back)
            form_.StepBackCommand();
        form_.HoldWhilePaused();
    } else {
        // The step length is read from the slider afresh at every wait.
        if (!verdict)
            PacedWait(form_.StepLength());
        if (state.HoldAfterPacedWait())
            form_.HoldWhilePaused();
    }
    AskBeforeNextStep();
    if (state.ShowsEarlierStep()) {
        state.ShowStep(0);
        form_.ShowShownStep();
    }
}

void RunView::AskBeforeNextStep()
{
    RunState &state = form_.state_;
    if (!state.AskBeforeNextStep())
        return;
    form_.Render();
    // Held like a pause: PAUSE, STOP, closing and the history keys act meanwhile.
    while (state.Asking())
        form_.Delay(TForm1::kPauseSlice);
    form_.Render();
}

bool RunView::WaitForVerdict()
{
    RunState &state = form_.state_;
    if (!state.VerdictOpen())
        return false;
    form_.Render();
    // Held like a question: PAUSE, STOP, closing and the history keys act meanwhile.
    while (state.VerdictOpen())
        form_.Delay(TForm1::kPauseSlice);
    form_.Render();
    return true;
}

void RunView::PacedWait(std::int32_t ms)
{
    if (Pace::FullSpeed(ms)) {
        form_.Delay(ms);
        return;
    }
    const std::uint32_t start = GetTickCount();
    const std::uint32_t length = static_cast<std::uint32_t>(ms);
    do
        Application->HandleMessages(start + length);
    while (GetTickCount() - start < length && !form_.state_.StepInFlight());
}
