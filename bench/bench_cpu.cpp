// Processor time of the program during a run at 750 ms steps, against the bare loop over the same
// wall time. Goal: at most 1.2 times the bare loop. Windows of both alternate a few times and the
// medians of their shares of a core are compared.
#include "BenchSupport.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <vector>

static double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Marks the start and the end of a measured stretch and gives the share of one core used between.
class Window
{
public:
    void Start()
    {
        wall_ = std::chrono::steady_clock::now();
        cpu_ = CpuSeconds();
    }
    double Share() const { return (CpuSeconds() - cpu_) / SecondsSince(wall_); }

private:
    std::chrono::steady_clock::time_point wall_;
    double cpu_ = 0;
};

int main(int argc, char *argv[])
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const int repetitions = argc > 2 ? std::atoi(argv[2]) : 5;
    QApplication qtApplication(argc, argv);
    TApplication application;
    ShowMainWindow(application);

    std::vector<double> bareShares;
    std::vector<double> runShares;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        Window bare;
        bare.Start();
        BareLoop(long(seconds * 1000 / 1.1));
        bareShares.push_back(bare.Share());

        // A stretch of a run of 24 at the start-up speed, a second after RUN; then the run is
        // stopped and hurried to its end. The timers fire inside the run's own waits.
        Window run;
        Form1->TrackBar1->SetPosition(1500);
        QTimer::singleShot(1000, [&] { run.Start(); });
        QTimer::singleShot(int(1000 + seconds * 1000), [&] {
            runShares.push_back(run.Share());
            Form1->Button5->click();
            Form1->TrackBar1->SetPosition(0);
        });
        Form1->Button3->click();
    }

    const double bareShare = Median(bareShares);
    const double runShare = Median(runShares);
    std::printf("processor time during a run at 750 ms steps: median of %d alternating %.0f s stretches\n", repetitions,
                seconds);
    std::printf("  bare loop  %6.2f %% of a core\n", 100 * bareShare);
    std::printf("  run        %6.2f %% of a core\n", 100 * runShare);
    std::printf("  ratio      %6.3f   (goal <= 1.2)  %s\n", runShare / bareShare,
                runShare / bareShare <= 1.2 ? "met" : "NOT MET");
    return 0;
}
