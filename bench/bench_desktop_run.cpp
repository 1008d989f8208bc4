// The window's run of n at speed 0 (default 100000), offscreen on a virtual clock, so its waits
// take no real time and what is timed is the run's own work: the steps, their rounds of messages
// and the frames painted. The web page's benchmark (web_bench.py) holds the page's run against it.
#include "Application.h"
#include "BenchSupport.h"
#include "Clock.h"
#include "Unit1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    QApplication qtApplication(argc, argv);
    VirtualClock clock;
    ClockOverride useVirtualTime(clock);
    TApplication application;
    application.Initialize();
    application.CreateForm(Form1);
    Form1->show();
    QCoreApplication::processEvents();
    Form1->TrackBar1->SetPosition(0);
    Form1->Edit1->SetText(QString::number(n));
    const auto start = std::chrono::steady_clock::now();
    Form1->Button3->click(); // returns when the run has ended
    const double seconds = SecondsSince(start);
    std::printf("the window's run of %d at speed 0, offscreen on a virtual clock: %.3f s, %d numbers found\n", n,
                seconds, Form1->ListBox1->Count());
    return 0;
}
