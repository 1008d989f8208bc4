/*
 * Checks the digit-divisor trace: which numbers up to n are divisible by each of their digits,
 * which grid rows the run produces, and how many waits it makes. Each test passes a TraceRecorder
 * to DigitTrace::Run and then compares what was recorded with literal tables or with
 * QualifiesByText. FirstRowOf is tested alone, and also supplies the recorder's starting row for
 * the range that ends at the largest 32-bit value.
 */
#include "support/ByText.h"

#include "DigitTrace.h"
#include "TraceRecorder.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <string>

using Row = TraceRecorder::Row;
using Results = std::vector<std::int32_t>;

// Qt Test runs a slot once per row of its matching _data slot, and QFETCH picks up that row's
// values by column name, so the names and types must agree.
class TestDigitTrace : public QObject
{
    Q_OBJECT

private slots:
    void results_data();
    void results();
    void gridRows();
    void waitsFollowTheDigits_data();
    void waitsFollowTheDigits();
    void highlightsForOne();
    void firstRowOf_data();
    void firstRowOf();
    void rangeBelowTheLargest();
    void rangeStartsAtOne();
};

void TestDigitTrace::results_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Results>("expected");
    QTest::addColumn<int>("gridRows"); // the header included

    QTest::newRow("start-up text 24") << 24 << Results{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 22, 24} << 40;
    QTest::newRow("one") << 1 << Results{1} << 2;
    QTest::newRow("ten: a zero digit never qualifies") << 10 << Results{1, 2, 3, 4, 5, 6, 7, 8, 9} << 12;
    QTest::newRow("zero") << 0 << Results{} << 1;
    QTest::newRow("negative") << -5 << Results{} << 1;
    QTest::newRow("smallest") << std::numeric_limits<int>::min() << Results{} << 1;
}

void TestDigitTrace::results()
{
    QFETCH(int, n);
    QFETCH(Results, expected);
    QFETCH(int, gridRows);

    TraceRecorder trace;
    QCOMPARE(DigitTrace::Run(n, trace), DigitTrace::End::Finished);
    QCOMPARE(trace.Results(), expected);
    // Rows() leaves out the header, hence the added one: for 24 there are 9 + 15 * 2 = 39 recorded
    // rows and 40 in the grid.
    QCOMPARE(int(trace.Rows().size()) + 1, gridRows);
}

void TestDigitTrace::gridRows()
{
    TraceRecorder trace;
    DigitTrace::Run(100, trace);

    const Results &found = trace.Results();
    QCOMPARE(found.size(), std::size_t(23));
    QCOMPARE(Results(found.end() - 5, found.end()), (Results{55, 66, 77, 88, 99}));
    // Comparing the count with 1 makes a qualifying number fail when it is missing and also when
    // it is recorded twice.
    for (std::int32_t i = 1; i <= 100; ++i)
        QCOMPARE(std::count(found.begin(), found.end(), i) == 1, QualifiesByText(i));

    // Row 1 is i = 1; 10 takes rows 10 and 11; 100 takes the last three rows.
    const std::vector<Row> &rows = trace.Rows();
    QCOMPARE(rows.size(), std::size_t(9 + 90 * 2 + 3));
    // A row holds the number, the digit taken from the right, the digits counted so far and how
    // many of those divide the number. Only a number's first row carries the number itself.
    QCOMPARE(rows[0], (Row{1, 1, 1, 1}));
    QCOMPARE(rows[9], (Row{10, 0, 1, 0}));
    QCOMPARE(rows[10], (Row{std::nullopt, 1, 2, 1})); // grid row 11: the continuation row of 10
    QCOMPARE(rows[rows.size() - 3], (Row{100, 0, 1, 0}));
    QCOMPARE(rows[rows.size() - 2], (Row{std::nullopt, 0, 2, 0}));
    QCOMPARE(rows[rows.size() - 1], (Row{std::nullopt, 1, 3, 1}));
}

void TestDigitTrace::waitsFollowTheDigits_data()
{
    QTest::addColumn<int>("n");
    // Here d(i) is the digit count and q(i) is 1 for a qualifying number. For 24 that is 1 + 72 +
    // 5 * 39 + 14 = 282.
    QTest::addColumn<int>("waits");
    // 1 + sum over i of (3 + 5 d(i) + q(i)).
    QTest::newRow("24") << 24 << 282;
    QTest::newRow("1") << 1 << 1 + (3 + 5 + 1);
    QTest::newRow("10") << 10 << 1 + 9 * (3 + 5 + 1) + (3 + 10);
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("negative") << -3 << 1;
}

void TestDigitTrace::waitsFollowTheDigits()
{
    QFETCH(int, n);
    QFETCH(int, waits);
    TraceRecorder trace;
    DigitTrace::Run(n, trace);
    QCOMPARE(int(trace.Waits()), waits);
}

void TestDigitTrace::highlightsForOne()
{
    TraceRecorder trace;
    DigitTrace::Run(1, trace);
    std::vector<std::uint32_t> lit;
    for (Listing::LineSet lines : trace.HighlightsAtWaits())
        lit.push_back(lines.Bits());
    std::vector<std::uint32_t> expected;
    // The ten waits for n = 1 light each listing line once, in order. Line k is bit k, so bit 0
    // stays unused.
    for (int line : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
        expected.push_back(1u << line);
    QCOMPARE(lit, expected);
}

void TestDigitTrace::firstRowOf_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<qint64>("row");
    QTest::newRow("first") << 1 << qint64(1);
    QTest::newRow("first two-digit") << 10 << qint64(10);
    QTest::newRow("after 24: 40 rows with the header") << 25 << qint64(40);
    QTest::newRow("first three-digit") << 100 << qint64(1 + 9 + 180);
    // One more than the digits of all smaller numbers: 8'888'888'889 up to nine digits, plus
    // 1'147'483'647 * 10. The result needs 64 bits.
    QTest::newRow("largest") << std::numeric_limits<int>::max() << qint64(20'363'725'360);
}

void TestDigitTrace::firstRowOf()
{
    QFETCH(int, i);
    QFETCH(qint64, row);
    QCOMPARE(DigitTrace::FirstRowOf(i), row);
}

// The loop must end at the largest 32-bit value, and the rows keep counting past 2^31.
void TestDigitTrace::rangeBelowTheLargest()
{
    const std::int32_t last = std::numeric_limits<std::int32_t>::max();
    const std::int32_t first = last - 5000;
    TraceRecorder trace(DigitTrace::FirstRowOf(first));
    QCOMPARE(DigitTrace::Run(first, last, trace), DigitTrace::End::Finished);

    Results expected;
    // The counter is 64-bit because a 32-bit one could not step past last to end the loop.
    for (std::int64_t i = first; i <= last; ++i) {
        if (QualifiesByText(std::int32_t(i)))
            expected.push_back(std::int32_t(i));
    }
    QVERIFY(!expected.empty());
    QCOMPARE(trace.Results(), expected);
    QCOMPARE(trace.Rows().size(), std::size_t(5001 * 10));
    // 2147483647 is prime: of its digits only 1 divides it.
    QCOMPARE(trace.Rows().back(), (Row{std::nullopt, 2, 10, 1}));
    // The largest value has ten digits, so its first row is the tenth from the end.
    QCOMPARE(trace.Rows()[trace.Rows().size() - 10][0], std::optional<std::int32_t>(last));
}

// Zero has no digits, so both counts would be 0 and equal: a range must never reach it.
void TestDigitTrace::rangeStartsAtOne()
{
    TraceRecorder trace;
    DigitTrace::Run(-3, 3, trace);
    QCOMPARE(trace.Results(), (Results{1, 2, 3}));
    QCOMPARE(trace.Rows().size(), std::size_t(3));
}

QTEST_GUILESS_MAIN(TestDigitTrace)
#include "tst_digittrace.moc"
