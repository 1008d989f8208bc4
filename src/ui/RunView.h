#pragma once

#include "TraceSink.h"

#include <cstdint>

class TForm1;

// The window as a run sees it: the listing, the grid, the list, and the run's wait at the end of
// each step (the paced delay, or a hold where the step ends paused). What the run does is told to
// the run's state as well, which keeps the live values and red lines.
class RunView final : public TraceSink
{
public:
    explicit RunView(TForm1 &form) : form_(form) {}

    void Highlight(Listing::Line line) override;
    void Plain(Listing::Line line) override;
    void AddGridRow() override;
    void FixHeaderRow() override;
    void SetCell(int column, std::int64_t row, std::int32_t value) override;
    void ClearCell(int column, std::int64_t row) override;
    void AppendResult(std::int32_t i) override;
    void Wait() override;
    bool StopRequested() override;

    // With questions on, holds before the next step while its question is asked, if it is a
    // question step.
    void AskBeforeNextStep();
    // After the step answered: waits while its verdict is open; whether it was.
    bool WaitForVerdict();

private:
    // Delay, cut short when a step granted by F8 need not wait out the slider.
    void PacedWait(std::int32_t ms);

    TForm1 &form_;
};
