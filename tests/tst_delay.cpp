#include "support/FormFixture.h"

#include <QTest>

#include <chrono>
#include <cstdint>
#include <thread>

// Counts how many times pending messages were processed: each delivery posts the next one, and a
// message posted while messages are processed waits for the next round.
class MessageRounds : public QObject
{
public:
    MessageRounds() { Post(); }
    int Count() const { return count_; }

protected:
    void customEvent(QEvent *) override
    {
        ++count_;
        Post();
    }

private:
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    int count_ = 0;
};

// Form1 on the real clock, for the checks that a real wait sleeps and wakes as it should.
struct RealTimeFormFixture {
    RealTimeFormFixture()
    {
        application.Initialize();
        application.CreateForm(Form1);
    }
    ~RealTimeFormFixture() { Form1 = nullptr; }

    TApplication application;
};

class TestDelay : public QObject
{
    Q_OBJECT

private slots:
    void waitLength_data();
    void waitLength();
    void quitDuringWaitOnlySetsTheFlag();
    void nestedHandlerTimeCountsTowardsTheWait();

    void aQuietWaitSleepsInOneStep_data();
    void aQuietWaitSleepsInOneStep();
    void aMessageArrivingMidWaitIsDispatchedAtItsMoment_data();
    void aMessageArrivingMidWaitIsDispatchedAtItsMoment();
    void aTimerDueDuringAWaitTicksOnTime_data();
    void aTimerDueDuringAWaitTicksOnTime();

    void realTimeWaitDispatchesAMessageFromAnotherThreadAtOnce();
    void realTimeWaitWakesForATimer();
};

void TestDelay::waitLength_data()
{
    QTest::addColumn<quint32>("startTick");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("sleeps");

    QTest::newRow("0 polls once") << quint32(1000) << 0 << 1;
    QTest::newRow("negative polls once") << quint32(1000) << -5 << 1;
    QTest::newRow("750") << quint32(1000) << 750 << 750;
    QTest::newRow("starts above 2^31") << quint32(0x80000010u) << 750 << 750;
    QTest::newRow("starts just before the wrap") << quint32(0xFFFFFF00u) << 750 << 750;
    QTest::newRow("starts at the last tick") << quint32(0xFFFFFFFFu) << 100 << 100;
    QTest::newRow("longest step") << quint32(0) << 1500 << 1500;
}

// A wait lasts its full length by the tick counter, wherever the counter stands. With a message
// arriving at every round, each round dispatches it and lets 1 ms pass; speed 0 is one round
// and the shortest sleep.
void TestDelay::waitLength()
{
    QFETCH(quint32, startTick);
    QFETCH(int, ms);
    QFETCH(int, sleeps);

    FormFixture fixture(startTick);
    MessageRounds rounds;
    fixture.form().Delay(ms);

    QCOMPARE(fixture.clock.SleepCalls(), std::uint64_t(sleeps));
    QCOMPARE(fixture.clock.Slept(), std::uint64_t(std::max(ms, 1)));
    QCOMPARE(rounds.Count(), sleeps);
}

void TestDelay::quitDuringWaitOnlySetsTheFlag()
{
    FormFixture fixture;
    fixture.clock.At(10, [] { Application->Terminate(); });
    fixture.form().Delay(200);
    QCOMPARE(fixture.clock.Slept(), std::uint64_t(200));
    QVERIFY(Application->Terminated());
}

// Time spent in a handler dispatched inside the wait counts towards it: the wait ends on its
// first check after the handler returns.
void TestDelay::nestedHandlerTimeCountsTowardsTheWait()
{
    FormFixture fixture;
    PostAction([&] { fixture.form().Delay(2000); });
    fixture.form().Delay(750);
    QCOMPARE(fixture.clock.Slept(), std::uint64_t(2001));
}

void TestDelay::aQuietWaitSleepsInOneStep_data()
{
    QTest::addColumn<quint32>("startTick");
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("shown");

    QTest::newRow("750") << quint32(1000) << 750 << false;
    QTest::newRow("750, window shown") << quint32(1000) << 750 << true;
    QTest::newRow("starts just before the wrap") << quint32(0xFFFFFF00u) << 750 << false;
    QTest::newRow("an hour") << quint32(0) << 3'600'000 << false;
}

// With no message and no timer to tick, a wait sleeps through to its end: no polling.
void TestDelay::aQuietWaitSleepsInOneStep()
{
    QFETCH(quint32, startTick);
    QFETCH(int, ms);
    QFETCH(bool, shown);

    FormFixture fixture(startTick);
    if (shown)
        fixture.form().show();
    Settle();
    fixture.form().Delay(ms);
    QCOMPARE(fixture.clock.Slept(), std::uint64_t(ms));
    QCOMPARE(fixture.clock.SleepCalls(), std::uint64_t(1));
}

void TestDelay::aMessageArrivingMidWaitIsDispatchedAtItsMoment_data()
{
    QTest::addColumn<quint32>("startTick");
    QTest::addColumn<int>("ms");
    QTest::addColumn<quint64>("at");

    QTest::newRow("first millisecond") << quint32(1000) << 750 << quint64(1);
    QTest::newRow("middle") << quint32(1000) << 750 << quint64(300);
    QTest::newRow("last millisecond") << quint32(1000) << 750 << quint64(749);
    QTest::newRow("across the wrap") << quint32(0xFFFFFF00u) << 750 << quint64(300);
    QTest::newRow("half an hour into an hour") << quint32(0) << 3'600'000 << quint64(1'800'000);
}

// The wait wakes for the message at once and handles it then, in 1 ms, and still ends at its own
// end: it sleeps to the message, and from there to its end.
void TestDelay::aMessageArrivingMidWaitIsDispatchedAtItsMoment()
{
    QFETCH(quint32, startTick);
    QFETCH(int, ms);
    QFETCH(quint64, at);

    FormFixture fixture(startTick);
    Settle();
    std::uint32_t handledAtTick = 0;
    fixture.clock.At(at, [&] { PostAction([&] { handledAtTick = GetTickCount(); }); });
    fixture.form().Delay(ms);

    QCOMPARE(handledAtTick, startTick + quint32(at));
    QCOMPARE(fixture.clock.Slept(), std::uint64_t(ms));
    QCOMPARE(fixture.clock.SleepCalls(), std::uint64_t(at + 1 < quint64(ms) ? 3 : 2));
}

void TestDelay::aTimerDueDuringAWaitTicksOnTime_data()
{
    QTest::addColumn<quint32>("startTick");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QList<quint64>>("ticks");

    using Moments = QList<quint64>;
    QTest::newRow("100 ms in 750") << quint32(1000) << 100 << 750 << Moments{100, 200, 300, 400, 500, 600, 700};
    QTest::newRow("across the wrap") << quint32(0xFFFFFF00u) << 100 << 750 << Moments{100, 200, 300, 400, 500, 600, 700};
    QTest::newRow("the last tick at the wait's end") << quint32(1000) << 250 << 1000 << Moments{250, 500, 750, 1000};
    QTest::newRow("longer than the wait") << quint32(1000) << 1000 << 750 << Moments{};
}

// The wait wakes for every tick at its moment, and for nothing else.
void TestDelay::aTimerDueDuringAWaitTicksOnTime()
{
    QFETCH(quint32, startTick);
    QFETCH(int, interval);
    QFETCH(int, ms);
    QFETCH(QList<quint64>, ticks);

    FormFixture fixture(startTick);
    auto *timer = new TTimer(&fixture.form());
    timer->SetInterval(std::uint32_t(interval));
    QList<quint64> seen;
    timer->OnTimer = [&](TObject *) { seen << fixture.clock.Slept(); };
    Settle();
    fixture.form().Delay(ms);

    QCOMPARE(seen, ticks);
    QCOMPARE(fixture.clock.Slept(), std::uint64_t(ms));
    const bool lastTickAtTheEnd = !ticks.isEmpty() && ticks.back() == quint64(ms);
    QCOMPARE(fixture.clock.SleepCalls(), std::uint64_t(ticks.size() + (lastTickAtTheEnd ? 0 : 1)));
}

// Real time: a message from elsewhere is handled long before the wait's end, and the wait still
// lasts its length. The bound is wide, so only a wait that does not wake for messages fails.
void TestDelay::realTimeWaitDispatchesAMessageFromAnotherThreadAtOnce()
{
    RealTimeFormFixture fixture;
    Settle();
    const std::uint32_t start = GetTickCount();
    std::uint32_t handledAfter = 0;
    bool handled = false;
    std::thread sender([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                handledAfter = GetTickCount() - start;
                handled = true;
            },
            Qt::QueuedConnection);
    });
    Form1->Delay(3000);
    sender.join();

    QVERIFY(GetTickCount() - start >= 3000);
    QVERIFY(handled);
    QVERIFY2(handledAfter < 1500, qPrintable(QString::number(handledAfter)));
}

// Real time: a timer ticks during a long wait, where a wait that slept to its end would let it
// tick once at most. The bound is wide: 5 of the 15 ticks that fit.
void TestDelay::realTimeWaitWakesForATimer()
{
    RealTimeFormFixture fixture;
    auto *timer = new TTimer(Form1);
    timer->SetInterval(100);
    int ticks = 0;
    timer->OnTimer = [&](TObject *) { ++ticks; };
    Settle();
    Form1->Delay(1500);
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
}

QTEST_MAIN(TestDelay)
#include "tst_delay.moc"
