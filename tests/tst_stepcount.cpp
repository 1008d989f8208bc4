#include "support/ByText.h"
#include "support/RowText.h"

#include "DigitTrace.h"
#include "StepCount.h"
#include "StepHistory.h"
#include "TraceRecorder.h"

#include <QTest>

#include <limits>
#include <string>

using Row = TraceRecorder::Row;
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// Listed numbers in first .. last, one by one.
static std::int64_t CountByText(std::int64_t first, std::int64_t last)
{
    std::int64_t count = 0;
    for (std::int64_t i = std::max<std::int64_t>(first, 1); i <= last; ++i)
        count += QualifiesByText(i) ? 1 : 0;
    return count;
}

// A recorder that, at every wait, also notes what the window shows then, as a step's state, and
// feeds a history the way the window does, checking it against the live state as the run goes.
class WatchedRun : public TraceRecorder
{
public:
    explicit WatchedRun(std::int32_t last) : history(last) {}

    void AppendResult(std::int32_t i) override
    {
        TraceRecorder::AppendResult(i);
        history.Listed(i);
    }
    void Highlight(Listing::Line line) override
    {
        TraceRecorder::Highlight(line);
        // A number's first row, or line 10's place after the last row, is the next row to come.
        if (line == Listing::OuterLoop || line == Listing::OuterEnd)
            currentFirstRow = std::int64_t(Rows().size()) + 1;
    }
    void Wait() override
    {
        TraceRecorder::Wait();
        history.Stepped();
        StepHistory::State seen;
        seen.firstRow = currentFirstRow;
        seen.rows.assign(Rows().begin() + (currentFirstRow - 1), Rows().end());
        seen.highlighted = HighlightsAtWaits().back();
        seen.listed = Results().size();
        shown.push_back(seen);
        const StepHistory::State live = history.At(history.Steps());
        liveMatches &= live.firstRow == seen.firstRow && live.rows == seen.rows && live.highlighted == seen.highlighted
            && live.listed == seen.listed;
    }

    StepHistory history;
    std::vector<StepHistory::State> shown; // by step, from 1
    bool liveMatches = true;

private:
    std::int64_t currentFirstRow = 1;
};

static QString Describe(const StepHistory::State &state)
{
    QStringList rows;
    for (const Row &row : state.rows)
        rows << RowText(row);
    return QStringLiteral("first row %1, lines %2, listed %3, rows [%4]")
        .arg(state.firstRow)
        .arg(state.highlighted.Bits())
        .arg(state.listed)
        .arg(rows.join(u'|'));
}

class TestStepCount : public QObject
{
    Q_OBJECT

private slots:
    void nextQualifying_data();
    void nextQualifying();
    void countQualifying_data();
    void countQualifying();
    void countQualifyingNearTheLargest_data();
    void countQualifyingNearTheLargest();
    void counterWorksInSlices();
    void stepsFollowTheTrace();
    void totalSteps_data();
    void totalSteps();
    void totalsAreSixtyFourBit();
    void digitsUpTo_data();
    void digitsUpTo();

    void recorderKeepsStillAfterItsLastWait();
    void historyShowsEveryStep_data();
    void historyShowsEveryStep();
    void historyOfAStoppedRun();
    void historyOfAnEmptyRun();
};

// The next listed number from a start up to a last one, against a plain search where one is quick;
// the jumps over digits 0 land where a plain search would.
void TestStepCount::nextQualifying_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("expected"); // -1: found by a plain search
    QTest::newRow("1 itself") << 1 << 24 << 1;
    QTest::newRow("from below 1") << -5 << 24 << 1;
    QTest::newRow("13 to 15") << 13 << 24 << 15;
    QTest::newRow("none up to last") << 13 << 14 << 0;
    QTest::newRow("a start past last") << 30 << 20 << 0;
    QTest::newRow("over 10 to 11") << 10 << 100 << 11;
    QTest::newRow("over 100 to 111") << 100 << 1000 << 111;
    QTest::newRow("1203 on") << 1203 << 5000 << -1;
    QTest::newRow("9 999 on") << 9999 << 20000 << -1;
    QTest::newRow("over a billion") << 1'000'000'000 << std::numeric_limits<int>::max() << 1'111'111'111;
    QTest::newRow("near the largest") << 2'147'483'000 << std::numeric_limits<int>::max() << -1;
}

void TestStepCount::nextQualifying()
{
    QFETCH(int, from);
    QFETCH(int, last);
    QFETCH(int, expected);
    if (expected < 0) {
        expected = 0;
        for (std::int64_t i = from; i <= last; ++i) {
            if (StepCount::Qualifies(std::int32_t(i))) {
                expected = int(i);
                break;
            }
        }
    }
    QCOMPARE(StepCount::NextQualifying(from, last), expected);
}

void TestStepCount::countQualifying_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("none below 1") << 0;
    QTest::newRow("negative") << -7;
    QTest::newRow("smallest") << std::numeric_limits<int>::min();
    QTest::newRow("1") << 1;
    QTest::newRow("9") << 9;
    QTest::newRow("10") << 10;
    QTest::newRow("24") << 24;
    QTest::newRow("99") << 99;
    QTest::newRow("100") << 100;
    QTest::newRow("101") << 101;
    QTest::newRow("999") << 999;
    QTest::newRow("1000") << 1000;
    QTest::newRow("12345") << 12345;
    QTest::newRow("99999") << 99999;
    QTest::newRow("100000") << 100000;
    QTest::newRow("a zero inside: 70809") << 70809;
    QTest::newRow("listed itself: 111111") << 111111;
    QTest::newRow("1234567") << 1234567;
    QTest::newRow("9876543") << 9876543;
}

void TestStepCount::countQualifying()
{
    QFETCH(int, n);
    QCOMPARE(StepCount::CountQualifying(n), CountByText(1, n));
}

void TestStepCount::countQualifyingNearTheLargest_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("the largest") << kLargest - 3000 << kLargest;
    QTest::newRow("across a thousand million") << 999'998'000 << 1'000'002'000;
    QTest::newRow("nine-digit, all digits non-zero") << 123'456'000 << 123'459'999;
}

// Ten-digit counts cannot be checked one by one here; the differences of two counts can.
void TestStepCount::countQualifyingNearTheLargest()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QCOMPARE(StepCount::CountQualifying(high) - StepCount::CountQualifying(low), CountByText(std::int64_t(low) + 1, high));
}

// The largest count takes many small slices, so a caller can spread it over its event loop; it
// gives the same count as at once, and a count of nothing is done at once.
void TestStepCount::counterWorksInSlices()
{
    StepCount::QualifyingCounter counter(kLargest);
    int slices = 0;
    while (!counter.Done()) {
        counter.Advance();
        ++slices;
    }
    QVERIFY2(slices >= 10 * 10, qPrintable(QString::number(slices)));
    QCOMPARE(counter.Count(), StepCount::CountQualifying(kLargest));
    counter.Advance();
    QCOMPARE(counter.Count(), StepCount::CountQualifying(kLargest));

    QVERIFY(StepCount::QualifyingCounter(0).Done());
    QCOMPARE(StepCount::QualifyingCounter(-1).Count(), std::int64_t(0));
}

// Each number's steps and its first step follow the traced listing wait by wait.
void TestStepCount::stepsFollowTheTrace()
{
    const std::int32_t last = 1200;
    TraceRecorder trace;
    DigitTrace::Run(last, trace);
    std::vector<std::int64_t> firstSteps; // the waits with line 1 red, from 1
    const auto &highlights = trace.HighlightsAtWaits();
    for (std::size_t k = 0; k < highlights.size(); ++k) {
        if (highlights[k].Has(Listing::OuterLoop))
            firstSteps.push_back(std::int64_t(k) + 1);
    }
    QCOMPARE(firstSteps.size(), std::size_t(last));
    for (std::int32_t i = 1; i <= last; ++i) {
        QCOMPARE(StepCount::Qualifies(i), QualifiesByText(i));
        const std::int64_t listedBelow = CountByText(1, i - 1);
        QCOMPARE(StepCount::FirstStepOf(i, listedBelow), firstSteps[std::size_t(i - 1)]);
        const std::int64_t next = i < last ? firstSteps[std::size_t(i)] : std::int64_t(highlights.size());
        QCOMPARE(std::int64_t(StepCount::StepsOf(i)), next - firstSteps[std::size_t(i - 1)]);
    }
}

void TestStepCount::totalSteps_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("24") << 24;
    QTest::newRow("1") << 1;
    QTest::newRow("10") << 10;
    QTest::newRow("100") << 100;
    QTest::newRow("2345") << 2345;
    QTest::newRow("0: line 10 alone") << 0;
    QTest::newRow("negative") << -4;
}

void TestStepCount::totalSteps()
{
    QFETCH(int, n);
    TraceRecorder trace;
    DigitTrace::Run(n, trace);
    QCOMPARE(StepCount::TotalSteps(n, StepCount::CountQualifying(n)), std::int64_t(trace.Waits()));
}

// The largest run takes about 10^11 steps; its total grows by the last number's steps.
void TestStepCount::totalsAreSixtyFourBit()
{
    const std::int64_t largest = StepCount::TotalSteps(kLargest, StepCount::CountQualifying(kLargest));
    const std::int64_t before = StepCount::TotalSteps(kLargest - 1, StepCount::CountQualifying(kLargest - 1));
    QVERIFY(largest > std::int64_t(1) << 36);
    QCOMPARE(largest - before, std::int64_t(StepCount::StepsOf(kLargest)));
    QCOMPARE(StepCount::FirstStepOf(std::int64_t(kLargest) + 1, StepCount::CountQualifying(kLargest)), largest);
}

void TestStepCount::digitsUpTo_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("0") << 0;
    QTest::newRow("9") << 9;
    QTest::newRow("24") << 24;
    QTest::newRow("100") << 100;
    QTest::newRow("largest - 1") << kLargest - 1;
}

// The digits up to n place n + 1's first grid row.
void TestStepCount::digitsUpTo()
{
    QFETCH(int, n);
    QCOMPARE(StepCount::DigitsUpTo(n) + 1, DigitTrace::FirstRowOf(n + 1));
}

// Stopped after wait k, a recorder holds what a full recording held at wait k.
void TestStepCount::recorderKeepsStillAfterItsLastWait()
{
    WatchedRun full(24);
    DigitTrace::Run(24, full);
    for (std::size_t k : {std::size_t(1), std::size_t(9), std::size_t(10), std::size_t(95), std::size_t(282)}) {
        TraceRecorder still(1, k);
        DigitTrace::Run(24, still);
        QCOMPARE(still.Waits(), k);
        QCOMPARE(still.HighlightsAtWaits().back(), full.HighlightsAtWaits()[k - 1]);
        QCOMPARE(still.Results().size(), full.shown[k - 1].listed);
        const StepHistory::State &seen = full.shown[k - 1];
        QCOMPARE(std::int64_t(still.Rows().size()), seen.RowCount() - 1);
        QVERIFY(std::equal(seen.rows.begin(), seen.rows.end(), still.Rows().begin() + (seen.firstRow - 1)));
    }
}

void TestStepCount::historyShowsEveryStep_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("24") << 24;
    QTest::newRow("1") << 1;
    QTest::newRow("130: three digits, zeros") << 130;
}

// Every step of a run, asked for while the run goes on and again after its end, is the window as
// it was just before that step's wait.
void TestStepCount::historyShowsEveryStep()
{
    QFETCH(int, n);
    WatchedRun run(n);
    DigitTrace::Run(n, run);
    QVERIFY(run.liveMatches);
    QCOMPARE(run.history.Steps(), std::int64_t(run.Waits()));
    for (std::int64_t step = 1; step <= run.history.Steps(); ++step) {
        const StepHistory::State &seen = run.shown[std::size_t(step - 1)];
        QCOMPARE(Describe(run.history.At(step)), Describe(seen));
    }
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, run.history.At(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, run.history.At(run.history.Steps() + 1));
}

class StoppingRun : public WatchedRun
{
public:
    StoppingRun(std::int32_t last, std::size_t stopAfter) : WatchedRun(last), stopAfter_(stopAfter) {}
    bool StopRequested() override { return Waits() >= stopAfter_; }

private:
    std::size_t stopAfter_;
};

// A stopped run keeps every step it took.
void TestStepCount::historyOfAStoppedRun()
{
    StoppingRun run(24, 100);
    QCOMPARE(DigitTrace::Run(24, run), DigitTrace::End::Stopped);
    QVERIFY(run.history.Steps() >= 100);
    for (std::int64_t step = 1; step <= run.history.Steps(); ++step)
        QCOMPARE(Describe(run.history.At(step)), Describe(run.shown[std::size_t(step - 1)]));
}

// A run of nothing has one step, line 10's, with the header row alone.
void TestStepCount::historyOfAnEmptyRun()
{
    WatchedRun run(-3);
    DigitTrace::Run(-3, run);
    QCOMPARE(run.history.Steps(), std::int64_t(1));
    const StepHistory::State state = run.history.At(1);
    QCOMPARE(state.number, 0);
    QCOMPARE(state.RowCount(), std::int64_t(1));
    QVERIFY(state.highlighted == Listing::LineSet{Listing::OuterEnd});
}

QTEST_APPLESS_MAIN(TestStepCount)
#include "tst_stepcount.moc"
