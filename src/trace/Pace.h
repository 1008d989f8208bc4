#pragma once

#include <cstdint>

// The run's pace, read from the speed slider: a step stays on screen half the slider's value, in
// ms. At 0 and 1 a step has no time of its own: the run goes at full speed, one round of messages a
// step, and the screen shows it once a frame.
namespace Pace {

// The slider's range, in the milliseconds it shows: the window's slider, --speed and a lesson's speed.
constexpr std::int32_t kFastestSlider = 0;
constexpr std::int32_t kSlowestSlider = 3000;

constexpr std::int32_t StepLength(std::int32_t slider)
{
    return slider / 2;
}

constexpr bool FullSpeed(std::int32_t stepLength)
{
    return stepLength <= 0;
}

// From this slider value on, a step stays on screen long enough (half a second and more) for a
// screen reader to say its sentence before the next one: every step is announced. Below it, only
// the steps the run stands still at.
constexpr std::int32_t kHeardSlider = 1000;

constexpr bool Heard(std::int32_t slider)
{
    return slider >= kHeardSlider;
}

} // namespace Pace
