// A run at speed 0 with the trace grid read by a screen reader in the middle of it, against the same
// run with the grid unread, in the same process, with the accessibility bridge on (Qt's views tell
// a reader of every change only then). Goal: at least 0.90 of the unread run's steps per second.
//
// The run's first part goes on a virtual clock, so its waits take no real time, until the grid holds
// some 20 000 cells; there it is paused, and the grid's accessible interface is forgotten, as if no
// screen reader had ever asked for it. For a read run every cell is then read through it, the
// header included, as a screen reader walking the window's tree does. PLAY goes on in real time,
// and the rest of the run, to its end, is timed. Read and unread runs alternate, and the medians of
// their paces are compared, so a passing disturbance on the machine does not decide the figure.
#include "BenchSupport.h"

#include "Clock.h"
#include "CommandTable.h"
#include "StringGrid.h"

#include <QAccessible>
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

// Forgets the grid's accessible interface and every interface it made for its cells.
static void ForgetReader()
{
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(Form1->StringGrid1)));
}

// Reads every child of the grid's accessible interface, and returns how many there were.
static long ReadGrid()
{
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(Form1->StringGrid1);
    long read = 0;
    for (int k = 0, children = grid->childCount(); k < children; ++k) {
        if (QAccessibleInterface *cell = grid->child(k)) {
            cell->text(QAccessible::Name);
            ++read;
        }
    }
    return read;
}

// Steps per second of the rest of a run of n at speed 0 after it was paused at a grid of `rows`
// rows, read there or not.
static double TimedRest(int n, int rows, bool read, long &cellsRead, std::int64_t &timedSteps)
{
    // Behind real time by far more than the first part takes, so that every moment the run has
    // waited for on this clock is past once real time takes over.
    VirtualClock clock(GetTickCount() - 100'000'000u);
    std::optional<ClockOverride> useVirtualTime(std::in_place, clock);
    std::chrono::steady_clock::time_point start;
    std::int64_t firstStep = 0;
    clock.OnSleep = [&] {
        if (!useVirtualTime)
            return;
        if (!Form1->Run().IsPaused()) {
            if (Form1->StringGrid1->RowCount() >= rows && Form1->Button2->Enabled())
                Form1->Button2->click(); // PAUSE: the run holds at its next wait
            return;
        }
        ForgetReader();
        if (read)
            cellsRead = ReadGrid();
        useVirtualTime.reset();
        firstStep = Form1->Run().LiveStep();
        start = std::chrono::steady_clock::now();
        Form1->Button2->click(); // PLAY
    };
    Form1->Edit1->SetText(QString::number(n));
    Form1->Button3->click();
    const double seconds = SecondsSince(start);
    timedSteps = Form1->Run().LiveStep() - firstStep;
    return double(timedSteps) / seconds;
}

int main(int argc, char *argv[])
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int rows = argc > 2 ? std::atoi(argv[2]) : 5000;
    const int repetitions = argc > 3 ? std::atoi(argv[3]) : 5;
    QApplication qtApplication(argc, argv);
    TApplication application;
    ShowMainWindow(application);
    Form1->TrackBar1->SetPosition(0);
    // The bridge to the accessibility bus comes up in the first moments; without it the view tells a
    // reader nothing and there is nothing to measure.
    const auto bridgeStart = std::chrono::steady_clock::now();
    while (!QAccessible::isActive() && SecondsSince(bridgeStart) < 10)
        BareLoop(10);
    if (!QAccessible::isActive()) {
        std::printf("a run with the grid read in the middle: NOT MEASURED, no accessibility bridge (run under X "
                    "with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and the accessibility bus started)\n");
        return 1;
    }

    std::vector<double> rates[2];
    long cellsRead = 0;
    std::int64_t timedSteps = 0;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        // Which runs first alternates.
        for (const bool read : {repetition % 2 == 1, repetition % 2 == 0})
            rates[read].push_back(TimedRest(n, rows, read, cellsRead, timedSteps));
    }

    const double unread = Median(rates[false]);
    const double read = Median(rates[true]);
    std::printf(
        "a run of %d at speed 0, paused at %d grid rows, then %lld steps timed; median of %d alternating runs\n", n,
        rows, static_cast<long long>(timedSteps), repetitions);
    std::printf("  grid unread                        %8.1f steps/s\n", unread);
    std::printf("  grid read at the pause (%6ld cells) %8.1f steps/s   ratio %6.3f   (goal >= 0.90)  %s\n", cellsRead,
                read, read / unread, read / unread >= 0.90 ? "met" : "NOT MET");
    return 0;
}
