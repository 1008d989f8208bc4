/*
 * Advances a counter once per zero-interval timer event and hands the finished total to a
 * callback.
 */
#include "StepTotal.h"

StepTotal::StepTotal(std::function<void(std::int64_t)> counted) : counted_(std::move(counted))
{
    slices_.setInterval(0);
    QObject::connect(&slices_, &QTimer::timeout, &slices_, [this] { CountSlice(); });
}

void StepTotal::Start(std::int32_t count)
{
    count_ = count;
    counter_.emplace(count);
    slices_.start();
}

void StepTotal::Cancel()
{
    counter_.reset();
    slices_.stop();
}

void StepTotal::CountSlice()
{
    if (!counter_) {
        slices_.stop();
        return;
    }
    counter_->Advance();
    if (!counter_->Done())
        return;
    const std::int64_t total = StepCount::TotalSteps(count_, counter_->Count());
    // Comes before the callback, so that a Start made from inside it is not cancelled afterwards.
    Cancel();
    counted_(total);
}
