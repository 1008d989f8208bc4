// Waits per second of a run of 1000 at speed 0, against the bare loop's rounds per second, with the
// teaching view off and on. Goal: at least 0.90 of the bare loop either way. The three alternate a
// few times and the medians are compared, so a passing disturbance on the machine does not decide
// the figure.
#include "BenchSupport.h"

#include "DigitTrace.h"
#include "TraceRecorder.h"

#include <QApplication>

#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 5;
    QApplication qtApplication(argc, argv);
    TApplication application;
    ShowMainWindow(application);
    Form1->TrackBar1->SetPosition(0);
    Form1->Edit1->SetText(QStringLiteral("1000"));

    TraceRecorder trace;
    DigitTrace::Run(1000, trace);
    const long waits = long(trace.Waits());

    std::vector<double> bareRates;
    std::vector<double> runRates[2];
    const auto timedRun = [&](bool teaching) {
        Form1->SetTeachingView(teaching);
        QCoreApplication::processEvents();
        const auto runStart = std::chrono::steady_clock::now();
        Form1->Button3->click();
        runRates[teaching].push_back(waits / SecondsSince(runStart));
    };
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        const auto bareStart = std::chrono::steady_clock::now();
        BareLoop(waits);
        bareRates.push_back(waits / SecondsSince(bareStart));
        // Which view runs first alternates too.
        timedRun(repetition % 2 == 1);
        timedRun(repetition % 2 == 0);
    }

    const double bareRate = Median(bareRates);
    std::printf("waits at speed 0, n = 1000: %ld waits, median of %d alternating runs\n", waits, repetitions);
    std::printf("  bare loop             %8.1f rounds/s\n", bareRate);
    for (const bool teaching : {false, true}) {
        const double runRate = Median(runRates[teaching]);
        std::printf("  run, teaching view %-3s %7.1f waits/s   ratio %6.3f   (goal >= 0.90)  %s\n",
                    teaching ? "on" : "off", runRate, runRate / bareRate,
                    runRate / bareRate >= 0.90 ? "met" : "NOT MET");
    }
    return 0;
}
