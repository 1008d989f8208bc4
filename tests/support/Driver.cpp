/*
 * Turns a list of condition and action pairs into one handler on the virtual clock's sleep. Each
 * sleep runs at most the front action, and only once its condition holds; the conditions behind it
 * are not looked at until then. The order of the When calls is therefore the order of the acts.
 */
#include "Driver.h"

#include <memory>

Driver::Driver(FormFixture &fixture, std::uint64_t limitMs) : fixture_(fixture)
{
    fixture.StepEveryMillisecond();
    fixture.clock.OnSleep = [this, limitMs] {
        if (fixture_.clock.Slept() > limitMs) {
            timedOut_ = true;
            fixture_.form().TrackBar1->SetPosition(0);
            fixture_.form().Timer1->SetEnabled(false);
        } else if (!actions_.empty() && actions_.front().first()) {
            const std::function<void()> action = std::move(actions_.front().second);
            // Taken off the queue before it runs, so an action that sleeps again does not find
            // itself at the front.
            actions_.pop_front();
            action();
        }
    };
}

Driver &Driver::When(std::function<bool()> condition, std::function<void()> action)
{
    actions_.emplace_back(std::move(condition), std::move(action));
    return *this;
}

Driver &Driver::After(std::uint64_t ms, std::function<void()> action)
{
    auto since = std::make_shared<std::uint64_t>(0);
    // This entry only notes the time when its turn comes, so the wait counts from there and not
    // from the call to After.
    When([this, since] { return (*since = fixture_.clock.Slept()), true; }, [] {});
    return When([this, since, ms] { return fixture_.clock.Slept() >= *since + ms; }, std::move(action));
}

bool HeldAt(TForm1 &form, std::int64_t step)
{
    return form.Timer1->Enabled() && form.Run().LiveStep() == step;
}

void StepTo(Driver &driver, TForm1 &form, std::int64_t from, std::int64_t to)
{
    // From 3 to 5 queues two presses, at steps 3 and 4; with from equal to to, none.
    for (std::int64_t step = from; step < to; ++step)
        driver.When([&form, step] { return HeldAt(form, step); }, [&form] { PostKey(&form, Qt::Key_F8); });
}
