// How soon the window answers PAUSE and PLAY during a run at 750 ms steps, on the real clock:
// PAUSE-to-hold is the time from the click to the start of the pause hold (the pause timer's first
// tick, 100 ms by design); PLAY-to-move is the time from the click to the first paint of the
// listing with the next step's red line. Goal: at most 110 ms each, in every one of the cycles,
// which fall at different moments of a step.
#include "BenchSupport.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

using SteadyTime = std::chrono::steady_clock::time_point;

static std::uint32_t RedLines()
{
    std::uint32_t mask = 0;
    for (int line = 1; line <= 10; ++line) {
        if (Form1->ListingLine(Listing::Line(line))->Color() == clRed)
            mask |= 1u << line;
    }
    return mask;
}

static double Ms(SteadyTime from, SteadyTime to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Notes the first paint of a listing line that shows other red lines than those held.
class MoveWatch : public QObject
{
public:
    void Expect(std::uint32_t held)
    {
        held_ = held;
        watching_ = true;
    }
    bool watching() const { return watching_; }
    SteadyTime movedAt;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (watching_ && event->type() == QEvent::Paint && RedLines() != held_) {
            movedAt = std::chrono::steady_clock::now();
            watching_ = false;
        }
        return false;
    }

private:
    std::uint32_t held_ = 0;
    bool watching_ = false;
};

static void Report(const char *what, std::vector<double> latencies)
{
    const double worst = *std::max_element(latencies.begin(), latencies.end());
    std::printf("  %-13s median %6.1f ms, worst %6.1f ms   (goal <= 110)  %s\n", what, Median(latencies), worst,
                worst <= 110 ? "met" : "NOT MET");
}

int main(int argc, char *argv[])
{
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 8;
    QApplication qtApplication(argc, argv);
    TApplication application;
    ShowMainWindow(application);
    Form1->TrackBar1->SetPosition(1500);

    MoveWatch moves;
    for (int line = 1; line <= 10; ++line)
        Form1->ListingLine(Listing::Line(line))->installEventFilter(&moves);

    SteadyTime pausedAt;
    SteadyTime playedAt;
    bool holdExpected = false;
    std::vector<double> pauseToHold;
    std::vector<double> playToMove;
    const TNotifyEvent hold = Form1->Timer1->OnTimer;
    Form1->Timer1->OnTimer = [&](TObject *sender) {
        if (holdExpected) {
            pauseToHold.push_back(Ms(pausedAt, std::chrono::steady_clock::now()));
            holdExpected = false;
        }
        hold(sender);
    };

    // A cycle every 2.5 s or so: PAUSE, and PLAY a second later. The cycles' PAUSEs spread over the
    // moments of a step, and their PLAYs over the moments of the hold's 100 ms waits.
    const int cycleMs = 2500;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const int pauseMs = 1000 + cycleMs * cycle + 750 * cycle / cycles;
        const int playMs = pauseMs + 1000 + 100 * cycle / cycles;
        QTimer::singleShot(pauseMs, Qt::PreciseTimer, [&] {
            if (moves.watching())
                std::printf("  the run did not move after a PLAY\n");
            pausedAt = std::chrono::steady_clock::now();
            holdExpected = true;
            Form1->Button2->click();
        });
        QTimer::singleShot(playMs, Qt::PreciseTimer, [&] {
            moves.Expect(RedLines());
            playedAt = std::chrono::steady_clock::now();
            Form1->Button2->click();
        });
        QTimer::singleShot(playMs + 1000, Qt::PreciseTimer, [&] {
            if (!moves.watching())
                playToMove.push_back(Ms(playedAt, moves.movedAt));
        });
    }
    QTimer::singleShot(1000 + cycleMs * cycles + 750, Qt::PreciseTimer, [&] {
        Form1->Button5->click();
        Form1->TrackBar1->SetPosition(0);
    });
    Form1->Button3->click();

    std::printf("latencies at 750 ms steps (%s): %d cycles of PAUSE and PLAY\n",
                qPrintable(QApplication::platformName()), cycles);
    if (pauseToHold.size() != std::size_t(cycles) || playToMove.size() != std::size_t(cycles)) {
        std::printf("  only %zu holds and %zu moves seen  NOT MET\n", pauseToHold.size(), playToMove.size());
        return 0;
    }
    Report("PAUSE-to-hold", pauseToHold);
    Report("PLAY-to-move", playToMove);
    return 0;
}
