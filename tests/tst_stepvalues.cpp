#include "DigitTrace.h"
#include "StepHistory.h"
#include "StepValues.h"
#include "TeeSink.h"
#include "TraceRecorder.h"
#include "ValueTracker.h"

#include <QTest>

#include <functional>
#include <limits>
#include <string>

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// The program's variables worked out from the decimal text of i alone, not from the code under
// test: where a number's step s stands, and what its digits make of it.
namespace Model {

struct Digits {
    std::string text; // most significant digit first
    int count() const { return int(text.size()); }
    // The digit the inner loop takes at its pass j: the j-th from the right.
    int at(int j) const { return text[text.size() - 1 - std::size_t(j)] - '0'; }
};

Digits Of(std::int64_t i)
{
    return {std::to_string(i)};
}

std::int64_t Power10(int k)
{
    std::int64_t p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

bool Divides(std::int64_t i, int digit)
{
    return digit != 0 && i % digit == 0;
}

// Dividing digits among the first passes of the inner loop.
std::int32_t DividingAmongFirst(std::int64_t i, int passes)
{
    const Digits digits = Of(i);
    std::int32_t count = 0;
    for (int j = 0; j < passes; ++j)
        count += Divides(i, digits.at(j)) ? 1 : 0;
    return count;
}

bool Listed(std::int64_t i)
{
    return DividingAmongFirst(i, Of(i).count()) == Of(i).count();
}

// What a number leaves behind when its inner loop is over.
Variables Final(std::int32_t i)
{
    const Digits digits = Of(i);
    Variables v;
    v.i = i;
    v.n = 0;
    v.cifra = digits.text[0] - '0';
    v.poccif = digits.count();
    v.pocdel = DividingAmongFirst(i, digits.count());
    return v;
}

// Step s (from 0) of number i in a run whose first number is first.
StepValues Expected(std::int32_t first, std::int32_t i, int s, const Variables &before)
{
    const Digits digits = Of(i);
    const int d = digits.count();
    StepValues step;
    step.before = before;
    Variables v = before;
    if (s == 0) {
        v.i = i;
        step.changed = Bit(Variable::I);
        step.line = Listing::OuterLoop;
        step.outcome = i == first ? Outcome::FirstNumber : Listed(i - 1) ? Outcome::NextNumber : Outcome::NextNotListed;
    } else if (s == 1) {
        v.n = i;
        v.poccif = 0;
        v.pocdel = 0;
        step.changed = Bit(Variable::N) | Bit(Variable::Poccif) | Bit(Variable::Pocdel);
        step.line = Listing::Init;
    } else if (s < 2 + 5 * d) {
        const int j = (s - 2) / 5; // the inner loop's pass
        const int t = (s - 2) % 5; // its line: 3, 4, 5, 6, 7
        v.n = std::int32_t(i / Power10(t >= 2 ? j + 1 : j));
        if (t >= 1)
            v.cifra = digits.at(j);
        v.poccif = t >= 3 ? j + 1 : j;
        v.pocdel = DividingAmongFirst(i, t >= 4 ? j + 1 : j);
        step.line = Listing::Line(Listing::InnerTest + t);
        const Variable assigned[] = {Variable::I, Variable::Cifra, Variable::N, Variable::Poccif, Variable::Pocdel};
        if (t >= 1 && (t < 4 || Divides(i, digits.at(j))))
            step.changed = Bit(assigned[t]);
        if (t == 0)
            step.outcome = Outcome::LoopGoesOn;
        else if (t == 4)
            step.outcome = Divides(i, digits.at(j)) ? Outcome::Divides
                : digits.at(j) == 0                 ? Outcome::ZeroDigit
                                                    : Outcome::NotDivides;
    } else {
        v = Final(i);
        step.line = s == 2 + 5 * d ? Listing::InnerEnd : Listing::Result;
        step.outcome = s == 2 + 5 * d ? Outcome::LoopEnds : Outcome::Listed;
    }
    step.after = v;
    // A digit that does not count leaves line 6 red.
    const bool quietDivisorLine = step.line == Listing::CountDivisor && step.outcome != Outcome::Divides;
    step.lit = {quietDivisorLine ? Listing::CountDigit : step.line};
    return step;
}

StepValues ExpectedEnd(std::int32_t first, std::int32_t last, const Variables &before)
{
    StepValues step;
    step.before = step.after = before;
    step.line = Listing::OuterEnd;
    step.outcome = first > last ? Outcome::NoNumbers : Listed(last) ? Outcome::Finished : Outcome::FinishedNotListed;
    step.lit = {Listing::OuterEnd};
    return step;
}

} // namespace Model

static QString Describe(const std::optional<std::int32_t> &value)
{
    return value ? QString::number(*value) : QStringLiteral("-");
}

static QString Describe(const Variables &v)
{
    return QStringLiteral("i %1 n %2 cifra %3 poccif %4 pocdel %5")
        .arg(Describe(v.i), Describe(v.n), Describe(v.cifra), Describe(v.poccif), Describe(v.pocdel));
}

static QString Describe(const StepValues &step)
{
    return QStringLiteral("line %1 outcome %2 changed %3 lit %4; before %5; after %6")
        .arg(step.line)
        .arg(int(step.outcome))
        .arg(step.changed)
        .arg(step.lit.Bits())
        .arg(Describe(step.before), Describe(step.after));
}

// A run recorded and tracked side by side; at every wait the tracker's step is kept, with the
// listing's red lines as the recording saw them and the history's replay of the same step.
class TrackedRun : public TraceRecorder
{
public:
    explicit TrackedRun(std::int32_t last) : history(last) {}

    void Highlight(Listing::Line line) override
    {
        TraceRecorder::Highlight(line);
        tracker.Highlight(line);
    }
    void Plain(Listing::Line line) override
    {
        TraceRecorder::Plain(line);
        tracker.Plain(line);
    }
    void SetCell(int column, std::int64_t row, std::int32_t value) override
    {
        TraceRecorder::SetCell(column, row, value);
        tracker.SetCell(column, row, value);
    }
    void AppendResult(std::int32_t i) override
    {
        TraceRecorder::AppendResult(i);
        history.Listed(i);
    }
    void Wait() override
    {
        TraceRecorder::Wait();
        tracker.Wait();
        history.Stepped();
        steps.push_back(tracker.Last());
    }

    ValueTracker tracker;
    StepHistory history;
    std::vector<StepValues> steps; // by step, from 1
};

class TestStepValues : public QObject
{
    Q_OBJECT

private slots:
    void valuesFollowTheDigits_data();
    void valuesFollowTheDigits();
    void replayAgreesWithTheLiveRun_data();
    void replayAgreesWithTheLiveRun();
    void blankUntilSet();
    void stoppedRunKeepsItsLastStep();
    void teeStopsWithItsFirstSink();
};

void TestStepValues::valuesFollowTheDigits_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("1 to 24") << 1 << 24;
    QTest::newRow("zero digits: 1 to 120") << 1 << 120;
    QTest::newRow("101 and 1000 to 1011") << 995 << 1011;
    QTest::newRow("around a thousand million") << 999'999'990 << 1'000'000'010;
    QTest::newRow("up to the largest") << kLargest - 12 << kLargest;
    QTest::newRow("nothing to do") << 1 << 0;
}

// Every step's values, changes, line, outcome and red lines, against the digits of i.
void TestStepValues::valuesFollowTheDigits()
{
    QFETCH(int, first);
    QFETCH(int, last);
    TraceRecorder recorder(DigitTrace::FirstRowOf(std::max(first, 1)));
    ValueTracker tracker;
    TeeSink run(recorder, tracker);

    // The steps are told apart by the listing's red lines, as the recorder saw them.
    std::int32_t i = 0;
    int s = 0;
    Variables before;
    std::size_t waits = 0;
    struct Watch : QuietSink {
        std::function<void()> onWait;
        void Wait() override { onWait(); }
    } watch;
    bool ok = true;
    QString failure;
    watch.onWait = [&] {
        ++waits;
        const Listing::LineSet lit = recorder.HighlightsAtWaits().back();
        StepValues expected;
        if (lit.Has(Listing::OuterEnd)) {
            expected = Model::ExpectedEnd(first, last, before);
        } else {
            if (lit.Has(Listing::OuterLoop)) {
                i = i == 0 ? first : i + 1;
                s = 0;
            } else {
                ++s;
            }
            expected = Model::Expected(first, i, s, before);
        }
        const StepValues &seen = tracker.Last();
        if (ok && (seen != expected || seen.lit != lit)) {
            ok = false;
            failure = QStringLiteral("step %1 (i %2, s %3): seen %4\nexpected %5\nred lines %6")
                          .arg(waits)
                          .arg(i)
                          .arg(s)
                          .arg(Describe(seen), Describe(expected))
                          .arg(lit.Bits());
        }
        before = expected.after;
    };
    TeeSink watched(run, watch);
    QCOMPARE(DigitTrace::Run(first, last, watched), DigitTrace::End::Finished);
    QVERIFY2(ok, qPrintable(failure));
    QCOMPARE(tracker.Waits(), waits);
    QCOMPARE(waits, recorder.Waits());
    if (first <= last) {
        QCOMPARE(i, last);
        QCOMPARE(tracker.Last().after, Model::Final(last));
    }
}

void TestStepValues::replayAgreesWithTheLiveRun_data()
{
    QTest::addColumn<int>("last");
    QTest::newRow("24") << 24;
    QTest::newRow("zero digits: 120") << 120;
    QTest::newRow("1012") << 1012;
    QTest::newRow("nothing to do") << 0;
}

// An earlier step shown again carries the values the live run had at that step.
void TestStepValues::replayAgreesWithTheLiveRun()
{
    QFETCH(int, last);
    TrackedRun run(last);
    DigitTrace::Run(last, run);
    QCOMPARE(std::int64_t(run.steps.size()), run.history.Steps());
    for (std::int64_t k = 1; k <= run.history.Steps(); ++k) {
        const StepValues replayed = run.history.At(k).values;
        const StepValues &live = run.steps[std::size_t(k - 1)];
        QVERIFY2(replayed == live,
                 qPrintable(QStringLiteral("step %1: replayed %2\nlive %3").arg(k).arg(Describe(replayed), Describe(live))));
    }
}

// Before the first step nothing is set, and a variable stays blank until its own line sets it.
void TestStepValues::blankUntilSet()
{
    ValueTracker tracker;
    QCOMPARE(tracker.Last().after, Variables());
    QCOMPARE(tracker.Waits(), std::size_t(0));

    TraceRecorder recorder(1, 2);
    TeeSink run(recorder, tracker);
    tracker.HoldAfter(2);
    DigitTrace::Run(7, run);
    QCOMPARE(tracker.Waits(), std::size_t(2));
    const StepValues &step = tracker.Last();
    QCOMPARE(step.line, Listing::Init);
    QCOMPARE(step.before.i, std::optional<std::int32_t>(1));
    QVERIFY(!step.before.n && !step.before.poccif && !step.before.pocdel);
    QCOMPARE(step.after.n, std::optional<std::int32_t>(1));
    QVERIFY(!step.after.cifra);
}

// A stop ends the run at a test of the inner loop, which is no step: the values stay those of the
// last step taken.
void TestStepValues::stoppedRunKeepsItsLastStep()
{
    struct StopAtSecondTest : ValueTracker {
        int tests = 0;
        bool StopRequested() override { return ++tests == 2; }
    } tracker;
    QCOMPARE(DigitTrace::Run(24, tracker), DigitTrace::End::Stopped);
    // 1: lines 1 to 9, one step each; 2: line 1, line 2, and the stop.
    QCOMPARE(tracker.Waits(), std::size_t(11));
    QCOMPARE(tracker.Last().line, Listing::Init);
    QCOMPARE(tracker.Last().after.i, std::optional<std::int32_t>(2));
    QCOMPARE(tracker.Last().after.n, std::optional<std::int32_t>(2));
    QCOMPARE(tracker.Last().after.cifra, std::optional<std::int32_t>(1));
}

void TestStepValues::teeStopsWithItsFirstSink()
{
    TraceRecorder recorder(1, 5);
    ValueTracker tracker;
    TeeSink stopsEarly(recorder, tracker);
    QCOMPARE(DigitTrace::Run(24, stopsEarly), DigitTrace::End::Stopped);
    QCOMPARE(recorder.Waits(), std::size_t(5));
    // The tracker went on past the recorder's last wait, up to the next test of the inner loop.
    QCOMPARE(tracker.Waits(), std::size_t(11));
    QCOMPARE(tracker.Last().after.i, std::optional<std::int32_t>(2));

    TraceRecorder second(1, 5);
    ValueTracker first;
    TeeSink neverStops(first, second);
    QCOMPARE(DigitTrace::Run(3, neverStops), DigitTrace::End::Finished);
}

QTEST_GUILESS_MAIN(TestStepValues)
#include "tst_stepvalues.moc"
