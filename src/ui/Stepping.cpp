/*
 * Records a run's steps in a history and paints earlier ones over the live views. shown_ decides
 * what is on display: 0 means the live step, and Show and ShowLive move between the two, saving
 * and restoring the status caption. RunStarts comes before Stepped, and RunEnded fixes the total.
 */
#include "Stepping.h"

#include "Unit1.h"

Stepping::Stepping(TForm1 &form) : form_(form)
{
    // The total takes time that grows with n's digits: a slice at a time from the event loop, so
    // the window never waits for it.
    countSlices_.setInterval(0);
    QObject::connect(&countSlices_, &QTimer::timeout, &countSlices_, [this] { CountSlice(); });
}

void Stepping::Forget()
{
    // Runs first, so that shown_ is back at 0 before the history it refers to is replaced.
    ShowLive();
    history_ = StepHistory();
    stoppedAfterLastStep_ = false;
    total_.reset();
    counter_.reset();
    countSlices_.stop();
    // startHeld_ is left out, so a request made before the run survives until TakeStartHeld.
    holdAtFirstStep_ = holdAtStepEnd_ = stepGranted_ = false;
    statusIsStep_ = false;
}

void Stepping::RunStarts(std::int32_t count, bool holdAtFirstStep)
{
    Forget();
    history_ = StepHistory(count);
    holdAtFirstStep_ = holdAtFirstStep;
    counted_ = count;
    counter_.emplace(count);
    countSlices_.start();
}

void Stepping::CountSlice()
{
    if (!counter_) {
        countSlices_.stop();
        return;
    }
    counter_->Advance();
    if (!counter_->Done())
        return;
    total_ = StepCount::TotalSteps(counted_, counter_->Count());
    counter_.reset();
    countSlices_.stop();
    ShowStatus();
}

void Stepping::Stepped()
{
    history_.Stepped();
    if (form_.Timer1->Enabled())
        ShowStatus();
}

void Stepping::RunEnded(bool stopped)
{
    stoppedAfterLastStep_ = stopped;
    counter_.reset();
    countSlices_.stop();
    // The steps actually done become the total: a run stopped at step 12 has a total of 12,
    // whatever the count would have given.
    total_ = LiveStep();
    holdAtFirstStep_ = holdAtStepEnd_ = stepGranted_ = false;
}

void Stepping::PauseEnds()
{
    holdAtStepEnd_ = false;
    stepGranted_ = false;
    if (statusIsStep_)
        form_.Label1->SetCaption(QString());
    statusIsStep_ = false;
}

void Stepping::Back()
{
    // From a live step 12 the first move goes to 11, or to 12 itself after a stop; at step 1 the
    // target is 0 and nothing changes.
    const std::int64_t target = shown_ > 0 ? shown_ - 1 : LastEarlierStep();
    if (target >= 1)
        Show(target);
}

void Stepping::Forward()
{
    if (shown_ == 0)
        return;
    if (shown_ + 1 > LastEarlierStep())
        ShowLive();
    else
        Show(shown_ + 1);
}

void Stepping::Show(std::int64_t step)
{
    const StepHistory::State state = history_.At(step);
    // Saved only on leaving the live step; between two earlier steps the caption already carries
    // the "(späť)" text.
    if (shown_ == 0) {
        liveStatus_ = form_.Label1->Caption();
        statusIsStep_ = false;
    }
    shown_ = step;

    std::vector<QStringList> rows;
    rows.reserve(state.rows.size());
    for (const TraceRecorder::Row &row : state.rows) {
        QStringList cells;
        for (const auto &cell : row)
            cells << (cell ? QString::number(*cell) : QString());
        rows.push_back(cells);
    }
    form_.ShowListing(state.highlighted);
    form_.StringGrid1->ShowView(int(state.RowCount()), int(state.firstRow), std::move(rows));
    form_.ListBox1->ShowFirst(int(state.listed));
    ShowStatus();
}

void Stepping::ShowLive()
{
    if (shown_ == 0)
        return;
    shown_ = 0;
    form_.StringGrid1->ShowLive();
    form_.ListBox1->ShowAll();
    form_.ShowListing(form_.LiveLines());
    // The saved text goes back first, and ShowStatus replaces it with the live step only while
    // Timer1 is enabled.
    form_.Label1->SetCaption(liveStatus_);
    ShowStatus();
}

void Stepping::ShowStatus()
{
    if (shown_ > 0) {
        form_.Label1->SetCaption(StepText(shown_) + QStringLiteral(" (späť)"));
    } else if (form_.Timer1->Enabled()) {
        form_.Label1->SetCaption(StepText(LiveStep()));
        statusIsStep_ = true;
    }
}

QString Stepping::StepText(std::int64_t step) const
{
    if (total_)
        return QStringLiteral("Krok %1 z %2").arg(step).arg(*total_);
    return QStringLiteral("Krok %1").arg(step);
}
