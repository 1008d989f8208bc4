// Going back through a run of 1 to 100000 (about 2.7 million steps). Goals: the history costs at
// most 1 MiB of heap above what the grid and the list already hold (what the run keeps, plus what
// showing an earlier step adds), and each step back near the run's end takes at most 5 ms, its
// painting included, with the teaching view off and on (then the variables panel and the narrator
// follow each step). The run goes on a virtual clock at speed 0, so its millions of waits take no
// real time; the steps back are timed in real time, each with the repaint it causes, beside a
// repaint of the whole window alone.
#include "BenchSupport.h"

#include "Clock.h"
#include "DigitTrace.h"
#include "Narrator.h"
#include "StepCount.h"
#include "StepHistory.h"
#include "StringGrid.h"
#include "VariablesPanel.h"

#include <QApplication>

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>

static std::size_t HeapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd; // hblkhd: the blocks malloc maps on their own, large ones
}

// Milliseconds that each call of step takes, its painting included; then, untimed, check.
template <class Step, class Check>
static std::vector<double> Timed(int times, Step step, Check check)
{
    std::vector<double> ms;
    for (int k = 0; k < times; ++k) {
        const auto start = std::chrono::steady_clock::now();
        step();
        QCoreApplication::processEvents();
        ms.push_back(1000 * SecondsSince(start));
        check();
    }
    return ms;
}

template <class Step>
static std::vector<double> Timed(int times, Step step)
{
    return Timed(times, step, [] {});
}

// Whether the teaching view shows the step the window shows, and shows it afresh: the panel's
// counter and the status line changed since the step before, the status line tells what the
// narrator says of the step, the panel holds its i, and the grid marks its row.
class TeachingCheck
{
public:
    void operator()()
    {
        const VariablesPanel &panel = *Form1->Variables();
        const StepValues values = Form1->Run().History().At(Form1->Run().ShownStep()).values;
        const QString status = Form1->Label1->Caption();
        const QString counter = panel.Counter();
        const QString i = values.after.i ? QString::number(*values.after.i) : QString();
        const bool shown = panel.Visible() && status != status_ && counter != counter_
            && status.startsWith(Narrator::Text(values)) && panel.ValueText(Variable::I) == i
            && Form1->StringGrid1->MarkedRow() == Form1->StringGrid1->ShownRowCount() - 1;
        failed += shown ? 0 : 1;
        status_ = status;
        counter_ = counter;
    }

    int failed = 0;

private:
    QString status_;
    QString counter_;
};

static double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[std::size_t(q * double(values.size() - 1))];
}

// What the window's history keeps of a run, fed with the same trace as the window: each wait and
// each number found, nothing of the grid.
class HistoryOnly : public QuietSink
{
public:
    explicit HistoryOnly(std::int32_t last) : history(last) {}
    void AppendResult(std::int32_t i) override { history.Listed(i); }
    void Wait() override { history.Stepped(); }

    StepHistory history;
};

static std::size_t Above(std::size_t after, std::size_t before)
{
    return after > before ? after - before : 0;
}

int main(int argc, char *argv[])
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int backs = argc > 2 ? std::atoi(argv[2]) : 2000;
    QApplication qtApplication(argc, argv);
    VirtualClock clock;
    ClockOverride useVirtualTime(clock);

    // The history alone, as the window keeps it.
    const std::size_t beforeHistory = HeapInUse();
    auto kept = std::make_unique<HistoryOnly>(n);
    DigitTrace::Run(n, *kept);
    const std::size_t history = Above(HeapInUse(), beforeHistory);
    kept.reset();

    // The count behind the total, alive only while the run's first steps show.
    const std::size_t beforeCounter = HeapInUse();
    auto counter = std::make_unique<StepCount::QualifyingCounter>(n);
    const std::size_t counting = Above(HeapInUse(), beforeCounter);
    counter.reset();

    TApplication application;
    application.Initialize();
    application.CreateForm(Form1);
    Form1->TrackBar1->SetPosition(0);
    Form1->Edit1->SetText(QString::number(n));
    Form1->Button3->click();
    const std::int64_t steps = Form1->Run().LiveStep();
    Form1->show();
    QCoreApplication::processEvents();

    const std::vector<double> repaint = Timed(backs, [] { Form1->repaint(); });
    // A listing line draws its red look once, the first time it is red, as any shown run does; the
    // run here was not shown, so a number's steps back and forth draw them before the heap is read.
    Timed(50, [] { Form1->RunCommand(CommandTable::Command::StepBack); });
    Timed(50, [] { Form1->RunCommand(CommandTable::Command::Step); });
    const std::size_t live = HeapInUse();
    const std::vector<double> back = Timed(backs, [] { Form1->RunCommand(CommandTable::Command::StepBack); });
    const std::int64_t reached = Form1->Run().ShownStep();
    const std::size_t view = Above(HeapInUse(), live);
    const std::vector<double> forward = Timed(backs, [] { Form1->RunCommand(CommandTable::Command::Step); });
    const bool backAtLive = !Form1->Run().ShowsEarlierStep();
    const std::size_t total = history + view;

    Form1->SetTeachingView(true);
    QCoreApplication::processEvents();
    const std::vector<double> teachingRepaint = Timed(backs, [] { Form1->repaint(); });
    Timed(50, [] { Form1->RunCommand(CommandTable::Command::StepBack); });
    Timed(50, [] { Form1->RunCommand(CommandTable::Command::Step); });
    TeachingCheck teaching;
    const std::vector<double> teachingBack = Timed(
        backs, [] { Form1->RunCommand(CommandTable::Command::StepBack); }, std::ref(teaching));
    const std::int64_t teachingReached = Form1->Run().ShownStep();
    const std::vector<double> teachingForward = Timed(backs, [] { Form1->RunCommand(CommandTable::Command::Step); });
    const bool teachingAtLive = !Form1->Run().ShowsEarlierStep();

    std::printf("going back through the run of 1 to %d: %lld steps, %d steps back from its end to step %lld\n", n,
                static_cast<long long>(steps), backs, static_cast<long long>(reached));
    std::printf("  history kept by the run (%zu numbers found)  %10zu bytes\n",
                Form1->Run().History().ListedNumbers().size(), history);
    std::printf("  an earlier step shown, above the live window %10zu bytes\n", view);
    std::printf("  together                                     %10zu bytes   (goal <= 1048576)  %s\n", total,
                total <= 1048576 ? "met" : "NOT MET");
    std::printf("  while the total is counted (a run's start)   %10zu bytes   (freed once counted)\n", counting);
    const auto print = [](const char *what, const std::vector<double> &ms, const QString &verdict) {
        std::printf("  %-29s median %6.3f ms   99%% %6.3f ms   max %6.3f ms   %s\n", what, Median(ms),
                    Quantile(ms, 0.99), Quantile(ms, 1.0), qPrintable(verdict));
    };
    const auto goal = [](const std::vector<double> &ms) {
        return QStringLiteral("(goal <= 5)  ") + (Quantile(ms, 1.0) <= 5 ? "met" : "NOT MET");
    };
    const auto atLive = [](bool at) {
        return at ? QStringLiteral("(back at the live step)") : QStringLiteral("(NOT back at the live step)");
    };
    print("repaint of the whole window", repaint, QString());
    print("step back, painted", back, goal(back));
    print("step forward, painted", forward, atLive(backAtLive));
    std::printf("  teaching view on, %d steps back to step %lld, the panel and the narrator %s\n", backs,
                static_cast<long long>(teachingReached),
                teaching.failed == 0 ? "following each"
                                     : qPrintable(QStringLiteral("NOT following %1 of them").arg(teaching.failed)));
    print("repaint of the whole window", teachingRepaint, QString());
    print("step back, painted", teachingBack, teaching.failed == 0 ? goal(teachingBack) : QStringLiteral("NOT MET"));
    print("step forward, painted", teachingForward, atLive(teachingAtLive));
    return 0;
}
