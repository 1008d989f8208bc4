#pragma once

#include "Application.h"
#include "Clock.h"
#include "Unit1.h"

#include <QObject>

#include <cstdint>
#include <functional>

// A fresh application with Form1 created on a virtual clock: time passes only as the program
// sleeps, so a run of minutes takes moments and every wait is exact.
struct FormFixture {
    explicit FormFixture(std::uint32_t startTick = 0);
    ~FormFixture();

    TForm1 &form() { return *Form1; }

    // Far past the longest run of any test (an hour of holds, looked at every millisecond, takes
    // 3.6 million steps; the longest wait, four hours): a run past them would never end, and the
    // clock ends the test with the reason. A test that means to run longer raises them.
    static constexpr std::uint64_t kMostSteps = 8'000'000;
    static constexpr std::uint64_t kMostMs = 100'000'000;

    // Lets time pass in steps of at most 1 ms from now on, so that OnSleep sees every millisecond
    // of a wait, for tests that watch the window and act as a person would between two looks.
    void StepEveryMillisecond();

    VirtualClock clock;
    ClockOverride clockOverride{clock};
    TApplication application;
};

// Posts fn to run when messages are next processed, as a user's action arrives.
void PostAction(std::function<void()> fn);

// Posts a click on the button, delivered when messages are next processed.
void PostClick(TButton *button);

// Posts a close request for the form, as the window manager's close box does.
void PostClose(TForm *form);

// Posts a key press on the window, delivered when messages are next processed, as typed.
void PostKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Dispatches whatever is pending until nothing more is, so that a wait that starts after it finds
// no message left over from what came before (creating or showing a window, an earlier test).
void Settle();

// Shows the form and makes it the active window, where its window-wide keys act.
bool ShowActive(TForm *form);

// Bit k set: listing line k is highlighted (red).
std::uint32_t RedLines(const TForm1 &form);
