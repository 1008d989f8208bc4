// What a run costs while it waits: processor time and wake-ups of the process during a run at
// 750 ms steps and during a pause, with the teaching view off and on, against the bare loop over
// the same wall time. Goals, either view: at most 20 wake-ups a second in both, and below 1/40 of
// the bare loop's; processor time during the run at most 0.25 of the bare loop's. The stretches
// alternate a few times and medians are compared.
#include "BenchSupport.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// Marks the start and the end of a measured stretch: the share of one core used and the wake-ups
// per second between the two.
class Stretch
{
public:
    void Start()
    {
        wall_ = std::chrono::steady_clock::now();
        cpu_ = CpuSeconds();
        wakeUps_ = WakeUps();
    }
    void End()
    {
        const double seconds = SecondsSince(wall_);
        cpuShares.push_back((CpuSeconds() - cpu_) / seconds);
        wakeUpRates.push_back(double(WakeUps() - wakeUps_) / seconds);
    }

    std::vector<double> cpuShares;
    std::vector<double> wakeUpRates;

private:
    std::chrono::steady_clock::time_point wall_;
    double cpu_ = 0;
    long wakeUps_ = 0;
};

static const char *Verdict(bool met)
{
    return met ? "met" : "NOT MET";
}

int main(int argc, char *argv[])
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 6.0;
    const int repetitions = argc > 2 ? std::atoi(argv[2]) : 5;
    const int stretchMs = int(seconds * 1000);
    QApplication qtApplication(argc, argv);
    TApplication application;
    ShowMainWindow(application);

    Stretch bare;
    Stretch run[2];
    Stretch pause[2];
    // A run of 24 at the start-up speed: a stretch from a second after RUN, then PAUSE and a stretch
    // of the pause from half a second later (the hold begins at the timer's first tick), then PLAY,
    // STOP, and the run hurried to its end. The timers fire inside the run's own waits.
    const auto measuredRun = [&](bool teaching) {
        Form1->SetTeachingView(teaching);
        Form1->TrackBar1->SetPosition(1500);
        QTimer::singleShot(1000, [&] { run[teaching].Start(); });
        QTimer::singleShot(1000 + stretchMs, [&] {
            run[teaching].End();
            Form1->Button2->click();
        });
        QTimer::singleShot(1500 + stretchMs, [&] { pause[teaching].Start(); });
        QTimer::singleShot(1500 + 2 * stretchMs, [&] {
            pause[teaching].End();
            Form1->Button2->click();
            Form1->Button5->click();
            Form1->TrackBar1->SetPosition(0);
        });
        Form1->Button3->click();
    };
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        bare.Start();
        BareLoop(long(seconds * 1000 / 1.1));
        bare.End();
        // Which view runs first alternates too.
        measuredRun(repetition % 2 == 1);
        measuredRun(repetition % 2 == 0);
    }

    const double bareCpu = Median(bare.cpuShares);
    const double bareWakeUps = Median(bare.wakeUpRates);
    std::printf("what a run costs while it waits (%s): medians of %d alternating %.0f s stretches\n",
                qPrintable(QApplication::platformName()), repetitions, seconds);
    std::printf("                                  processor         wake-ups\n");
    std::printf("  bare loop                       %5.2f %% of a core  %7.1f /s\n", 100 * bareCpu, bareWakeUps);
    for (const bool teaching : {false, true}) {
        const char *view = teaching ? "on" : "off";
        const double runCpu = Median(run[teaching].cpuShares);
        const double runWakeUps = Median(run[teaching].wakeUpRates);
        const double pauseWakeUps = Median(pause[teaching].wakeUpRates);
        std::printf("  teaching view %-3s run, 750 ms   %5.2f %%            %7.1f /s\n", view, 100 * runCpu,
                    runWakeUps);
        std::printf("  teaching view %-3s pause         %5.2f %%            %7.1f /s\n", view,
                    100 * Median(pause[teaching].cpuShares), pauseWakeUps);
        const double cpuRatio = runCpu / bareCpu;
        std::printf("    processor time of the run against the bare loop  %6.3f        (goal <= 0.25)  %s\n", cpuRatio,
                    Verdict(cpuRatio <= 0.25));
        for (const auto &[what, rate] : {std::pair{"run", runWakeUps}, std::pair{"pause", pauseWakeUps}}) {
            const double ratio = rate / bareWakeUps;
            std::printf("    wake-ups of the %-5s %6.1f /s, %6.4f of the bare loop  (goal <= 20 /s, < 1/40)  %s\n",
                        what, rate, ratio, Verdict(rate <= 20 && ratio < 1.0 / 40));
        }
    }
    return 0;
}
